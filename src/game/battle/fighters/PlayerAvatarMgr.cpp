/*
 * Keeps one set of avatars under this node, sends them in, and passes later orders on to those
 * still shown.
 */
#include "game/battle/fighters/PlayerAvatarMgr.h"

#include "engine/records/Format.h"
#include "engine/scene/Layout.h"

namespace Kel {

KEL_COMPONENT(PlayerAvatarMgr)

void PlayerAvatarMgr::MakeEnter(eEquipType _weaponType, int _skillID, float _atkRange)
{
    // A set already built is kept whatever weapon is asked for, so Free has to come before a
    // change of weapon.
    if (!m_set)
        m_set = &Layout::Instantiate(Format("Battle/Avatars_{0}", _weaponType), &GetNode());
    for (PlayerAvatarObj* avatar : m_set->GetComponentsInChildren<PlayerAvatarObj>()) {
        avatar->SkillID = _skillID;
        avatar->AtkRange = _atkRange;
        avatar->ReadyToBattleIn();
    }
}

void PlayerAvatarMgr::Free()
{
    if (m_set)
        m_set->DestroyNow();
}

void PlayerAvatarMgr::ForEachActive(void (PlayerAvatarObj::*_action)())
{
    for (PlayerAvatarObj* avatar : GetNode().GetComponentsInChildren<PlayerAvatarObj>())
        if (avatar->IsActive())
            (avatar->*_action)();
}

} // namespace Kel
