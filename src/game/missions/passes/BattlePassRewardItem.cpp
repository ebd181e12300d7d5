/*
 * Turns the status of a reward into the set of nodes shown over its card.
 */
#include "game/missions/passes/BattlePassRewardItem.h"

namespace Kel {

KEL_COMPONENT(BattlePassRewardItem)

void BattlePassRewardItem::SetStatus(eStatus _status)
{
    // Locked and claimed rewards are both dimmed.
    m_GameObjectGamma->SetActive(_status != eStatus::claimable);
    m_GameObjectChecker->SetActive(_status == eStatus::claimed);
    m_GameObjectParticle->SetActive(_status == eStatus::claimable);
    // The lock is an optional child, so a layout may lack it.
    if (m_GameObjectLock)
        m_GameObjectLock->SetActive(_status == eStatus::locked);
}

} // namespace Kel
