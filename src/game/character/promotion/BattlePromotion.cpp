/*
 * Looks up the row of a promotion battle by id and answers its monsters.
 */
#include "game/character/promotion/BattlePromotion.h"

namespace Kel {

KEL_TABLE(BattlePromotion)

std::vector<MonsterData> BattlePromotion::GetMonsterDatas(int _id)
{
    return GetBook(_id).GetMonsterDatas();
}

} // namespace Kel
