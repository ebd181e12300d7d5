/*
 * Passes the dragon dust to the base popup's Grant as the run's single reward.
 */
#include "game/dungeons/dragon/PopupDragonNestReward.h"

namespace Kel {

KEL_COMPONENT(PopupDragonNestReward)

void PopupDragonNestReward::Show(int _lv, const BigInteger& _dragonDust)
{
    Grant(eDungeonType::dragon_nest, _lv, {eItemType::dragon_dust, _dragonDust});
}

} // namespace Kel
