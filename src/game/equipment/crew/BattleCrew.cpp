#include "game/equipment/crew/BattleCrew.h"

namespace Kel {

KEL_TABLE(BattleCrew)

} // namespace Kel
