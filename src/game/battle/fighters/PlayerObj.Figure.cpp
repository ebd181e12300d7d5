/*
 * Changes the hero's weapon and rig during a battle. Change clears what belongs to the old weapon,
 * swaps the look and, with the effect, leaves it to FinishChange to set the hero going a second
 * later. Without the effect nothing here calls Run, so the hero stands still until a caller does.
 */
#include "game/battle/fighters/PlayerObj.h"

#include "engine/records/Format.h"
#include "game/battle/fighters/PlayerAvatarMgr.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/character/appearance/Costume.h"
#include "game/character/appearance/WeaponLook.h"
#include "game/core/Global.h"
#include "game/data/User.h"
#include "game/data/Weapon.h"
#include "game/equipment/gear/Equip.h"

namespace Kel {

namespace {

constexpr float CHANGE_SECONDS = 1;

} // namespace

void PlayerObj::Change(eEquipType _weaponType, bool _effect)
{
    ResetAttackState();
    PlayerAvatarMgr::Instance->Free();
    SkillMgr::Instance->Clear();
    EffectMgr::Instance->StopPassiveSkillEffects();
    AtkRange = Weapon::GetBook(_weaponType).atk_range;
    CostumeChange(_weaponType, false);

    // A finish still due from an earlier change is dropped, so it cannot cut into this one.
    m_TimerChange->Stop();
    if (_effect) {
        SkillMgr::Instance->SetWeaponChangeLock(true);
        SetTrigger("change");
        EffectMgr::Instance->PlayWeaponChangeEffect(_weaponType);
        m_TimerChange->StartOneshot(CHANGE_SECONDS, {this, &PlayerObj::FinishChange});
    }
    RestartRecovery();
}

void PlayerObj::FinishChange()
{
    // Run stops all sequences, so it goes first: a skill started before it would be cut off.
    Run();
    SkillMgr::Instance->ChangeFinish();
    SkillMgr::Instance->CheckAutoSkill();
}

void PlayerObj::CostumeChange(eEquipType _weaponType, bool _copyAnim)
{
    Animator& animator = m_Figure->GetAnimator();
    // Taken before SetRig replaces the rig, to be set again on the new one.
    const std::string state(animator.GetStateName());
    const float share = animator.Now().share;
    const std::vector<std::string> triggers = animator.GetSetTriggers();

    m_Figure->SetRig(Format("player_{0}", Costume::GetSkinID(_weaponType)));
    m_PlayerAnimEvent->Build();
    m_PlayerAnimEvent->EffectColor = Global::GetEquipSelectColor(_weaponType);
    m_SkillEffect->SetColor(m_PlayerAnimEvent->EffectColor);
    WeaponMounted(Equip::GetMountID(_weaponType));
    if (!_copyAnim || state.empty())
        return;
    animator.Play(state, share);
    for (const std::string& trigger : triggers)
        animator.SetTrigger(trigger);
}

void PlayerObj::WeaponMounted(int _id)
{
    // Gear of another type is passed over, so the user's weapon type has to be switched before
    // Change for the new weapon to show.
    if (const eEquipType type = Equip::GetEquipType(_id); type == User::GetWeaponType(true))
        WeaponLook::Show(*m_Figure, type, Equip::GetOrder(_id));
}

} // namespace Kel
