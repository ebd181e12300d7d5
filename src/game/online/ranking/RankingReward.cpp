#include "game/online/ranking/RankingReward.h"

namespace Kel {

KEL_TABLE(RankingReward)

} // namespace Kel
