/*
 * Runs the skill bar: it binds skills to the slots for the weapon and tray in use, starts them,
 * and fires the active ones by click or automatically. Resetting a slot only binds its SkillObj
 * and button, while starting it sets the skill charging, so a Reset call is followed by a Start
 * call where the skill should run. Slots count from 1 and the child lists from 0, hence the many -
 * 1. Weapon and tray are read anew from User and SkillTray rather than kept here, so they must be
 * stored before slots are bound.
 */
#include "game/battle/skills/SkillMgr.h"

#include "game/battle/Game.h"
#include "game/battle/fighters/EnemyObj.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/character/skills/PassiveSkillTrayTab.h"
#include "game/character/skills/PopupSkillSlotOpenConfirm.h"
#include "game/character/skills/Skill.h"
#include "game/character/skills/SkillSlot.h"
#include "game/character/skills/SkillTray.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/GameData.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/Mission.h"
#include "game/missions/guide/Guide.h"
#include "game/online/telemetry/AppsFlyerMgr.h"

namespace Kel {

KEL_COMPONENT(SkillMgr)

namespace {

constexpr int TRAY_GUIDE_ORDER = 63;

eEquipType WeaponInHand()
{
    return User::GetWeaponType(true);
}

void RefreshName(const SkillObj& _passive)
{
    _passive.GetNode().Get("SkillName").As<Text>().Set(_passive.ID > 0 ? Skill::GetName(_passive.ID) : "");
}

} // namespace

void SkillMgr::OnLoad(const Element&)
{
    // The passives of the bar are a source of the totals for as long as it stands.
    Instance = this;
    GameData::SetAllDirty();
    m_UIButtonTabWeaponType->SetOnClick({this, &SkillMgr::ClickWeapon});
    m_PassiveSkillTrayTab->SetOnClick({this, &SkillMgr::ClickPassiveSkillTray});
    OnClickEach("Closed", {this, [this](int _idx) { ClickPassiveEmpty(_idx + 1); }});
}

void SkillMgr::OnCreate()
{
    SetLimitWeapon(eEquipType::none);
    m_UIButtonToggleAuto->Set(User::Instance().is_auto_skill, {this, &SkillMgr::ClickAuto});
    // Names are set as plain text, so a change of language has to write them again.
    for (SkillObj* passive : m_SkillObjPassives)
        Localize::Changed().Add({passive, [passive] { RefreshName(*passive); }});
    Skill::Opened().Add({this, &SkillMgr::ActiveSkillOpen});
    Skill::LvChanged().Add({this, &SkillMgr::OnLvChanged});
    SkillSlot::SlotOpened().Add({this, &SkillMgr::RefreshPassiveEmpty});
    Equip::TypeOpened().Add({this, [this](eEquipType) { RefreshWeaponLimitShades(); }});
}

void SkillMgr::OnDestroy()
{
    Instance = nullptr;
    GameData::SetAllDirty();
}

int SkillMgr::GetUsedTray()
{
    return SkillTray::GetUsedTray(Game::BattleType, WeaponInHand(), true);
}

void SkillMgr::Clear()
{
    // This also ends auto skill and a running weapon delay. The delay would have released the lock
    // and hidden the gauges at its end, so both are done by hand below; auto skill comes back with
    // StartSkills.
    StopAllSequences();
    m_PassiveSkillLockIDs.clear();
    SetWeaponChangeLock(false);
    ShowWeaponChangeDelayGauge(false);
}

bool SkillMgr::IsLockPassiveSkill(int _skill) const
{
    return std::count(m_PassiveSkillLockIDs.begin(), m_PassiveSkillLockIDs.end(), _skill) > 0;
}

void SkillMgr::SetLimitWeapon(eEquipType _weaponType)
{
    // Weapon types count from 1 and tabs from 0. The tab is set without its callback, because
    // ClickWeapon itself calls this method.
    m_UIButtonTabWeaponType->SetWithoutNotify(ToInt(WeaponInHand()) - 1);
    m_PassiveSkillTrayTab->SetWithoutNotify(GetUsedTray() - 1);
    for (int i = 0; i < m_WeaponChangeLocks.size(); ++i)
        m_WeaponChangeLocks[i]->SetActive(IsWeapon(_weaponType) && i + 1 != ToInt(_weaponType));
    RefreshWeaponLimitShades();
    // These locks compare with the selected tray tab, so they come after the tab has been set
    // above.
    for (int i = 0; i < m_TrayChangeLocks.size(); ++i)
        m_TrayChangeLocks[i]->SetActive(IsWeapon(_weaponType) && i != m_PassiveSkillTrayTab->IDX);
    ResetActiveSkills();
    ResetPassiveSkills();
}

void SkillMgr::StartSkills()
{
    StartActiveSkills(Game::BattleType != eBattleType::stage);
    StartPassiveSkills();
    CheckAutoSkill();
}

void SkillMgr::ResetActiveSkills()
{
    // The list of skills must not be longer than the row of active slots, as its position is used
    // as the slot without a check.
    int slot = 0;
    for (const int skill : Skill::GetActiveSkills(WeaponInHand()))
        ResetActiveSkill(++slot, skill);
}

void SkillMgr::ResetActiveSkill(int _slot, int _skill)
{
    SkillObj& skill = *m_SkillObjActives[_slot - 1];
    // The skill takes its ID first, since the lock and hold tests below read it from there. Lock
    // and hold follow the button's own Set, and either of them empties the fill when it is on.
    skill.Set(_skill);
    skill.GetButton().Set(_slot, _skill, {this, [this](int _clicked) { ApplyActiveSkill(_clicked, true); }});
    skill.GetButton().SetLock(IsLockActiveSkill(_slot));
    skill.GetButton().SetHold(IsHoldActiveSkill(_slot));
}

void SkillMgr::StartActiveSkills(bool _gaugeFill)
{
    for (int slot = 1; slot <= m_SkillObjActives.size(); ++slot) {
        StartActiveSkill(slot);
        if (!_gaugeFill || IsLockActiveSkill(slot) || IsHoldActiveSkill(slot))
            continue;
        SkillObj& skill = *m_SkillObjActives[slot - 1];
        // StartActiveSkill has just begun the cooldown, and SetActivate stops it and fills the
        // counters. The button's Reset sets the fill to 0, so filling it has to come after.
        skill.SetActivate();
        skill.GetButton().Reset();
        skill.GetButton().SetFill(1);
        skill.GetButton().ShowParticleSystemOnNoti();
    }
}

void SkillMgr::StartActiveSkill(int _slot)
{
    if (IsLockActiveSkill(_slot) || IsHoldActiveSkill(_slot))
        return;
    m_SkillObjActives[_slot - 1]->GetButton().SetLock(false);
    m_SkillObjActives[_slot - 1]->Restart();
}

// The slot was bound while the skill was still closed, so its start was refused then; now that it
// is open, it can begin to charge.
void SkillMgr::ActiveSkillOpen(int _id)
{
    for (int slot = 1; slot <= m_SkillObjActives.size(); ++slot)
        if (m_SkillObjActives[slot - 1]->ID == _id)
            StartActiveSkill(slot);
}

bool SkillMgr::ApplyActiveSkill(int _slot, bool _click)
{
    SkillObj& skill = *m_SkillObjActives[_slot - 1];
    // The hero is asked last, so SkillActivate is called only for a skill that is ready, open and
    // not on hold. If the hero refuses, the skill keeps its charge.
    if (!skill.GetButton().IsReady() || IsLockActiveSkill(_slot) || IsHoldActiveSkill(_slot) ||
        !PlayerObj::Instance->SkillActivate(_slot, _click))
        return false;
    skill.GetButton().ShowActivate();
    // Restart stops the skill's sequences, so the duration timer has to start after it. Cooldown
    // and duration then run side by side.
    skill.Restart();
    skill.StartActivateTimer();
    return true;
}

bool SkillMgr::IsLockActiveSkill(int _slot) const
{
    const int id = m_SkillObjActives[_slot - 1]->ID;
    // An empty slot counts as locked, which spares the callers a test of their own.
    return id <= 0 || !Skill::IsOpen(id);
}

bool SkillMgr::IsHoldActiveSkill(int _slot) const
{
    const int id = m_SkillObjActives[_slot - 1]->ID;
    return id > 0 && Skill::IsHold(id);
}

void SkillMgr::ClickAuto(bool _b)
{
    User::Instance().is_auto_skill = _b;
    CheckAutoSkill();
    if (_b)
        Mission::AddProgress(eMissionType::use_auto_skill, 1);
}

void SkillMgr::CheckAutoSkill()
{
    // The former loop is stopped first, so that two never run at once. With auto skill off, the
    // new one ends straight away.
    m_AutoSkillSequence.Stop();
    m_AutoSkillSequence = StartSequence(ProcessAutoSkill());
}

Sequence SkillMgr::ProcessAutoSkill()
{
    while (User::Instance().is_auto_skill) {
        // One skill at most fires in a frame, and the lowest slot that can fire goes first.
        for (int slot = 1; slot <= m_SkillObjActives.size(); ++slot)
            if (ApplyActiveSkill(slot, false))
                break;
        co_await Wait::Frame();
    }
}

void SkillMgr::ResetPassiveSkills()
{
    // Passives switch these shared values on, so they return to neutral before the slots are bound
    // again.
    EnemyObj::IsPoison = false;
    EnemyObj::IsLockAtk = false;
    Game::TimerThreshold = 1;
    m_PassiveSkillTrayTab->GetNode().As<PassiveSkillTrayTab>().SetWeaponType(WeaponInHand());
    for (int slot = 1; slot <= m_SkillObjPassives.size(); ++slot)
        ResetPassiveSkill(slot, SkillSlot::GetSkill(WeaponInHand(), GetUsedTray(), slot));
}

void SkillMgr::ResetPassiveSkill(int _slot, int _skill)
{
    SkillObj& skill = *m_SkillObjPassives[_slot - 1];
    skill.Set(_skill);
    skill.GetButton().Set(_slot, _skill, nullptr);
    // A passive that works at once shows a full button, the others an empty one. The lock comes
    // after, as it empties the fill again.
    skill.GetButton().SetFill(skill.GetActivateType() == SkillObj::eActivateType::immediately ? 1 : 0);
    skill.GetButton().SetLock(IsLockPassiveSkill(_skill));
    RefreshName(skill);
    RefreshPassiveEmpty(_slot);
}

void SkillMgr::StartPassiveSkills()
{
    for (SkillObj* skill : GetLivePassives())
        skill->Restart();
}

void SkillMgr::SetPassiveSkill(int _slot, int _skill)
{
    // A skill sits in one slot of the tray only: moving it from slot 3 to slot 1 empties slot 3
    // first. Emptying a slot with 0 skips the search, as 0 would match the other empty slots.
    for (int slot = 1; _skill > 0 && slot <= m_SkillObjPassives.size(); ++slot) {
        if (m_SkillObjPassives[slot - 1]->ID != _skill)
            continue;
        SkillSlot::SetSkill(WeaponInHand(), GetUsedTray(), slot, 0);
        ResetPassiveSkill(slot, 0);
    }
    SkillSlot::SetSkill(WeaponInHand(), GetUsedTray(), _slot, _skill);
    SkillSlot::Save(true);

    // Read back, since a closed slot takes nothing.
    ResetPassiveSkill(_slot, SkillSlot::GetSkill(WeaponInHand(), GetUsedTray(), _slot));
    if (!IsLockPassiveSkill(_skill))
        m_SkillObjPassives[_slot - 1]->Restart();
    m_AnimParticlePassiveMounts[_slot - 1]->Play();
    Mission::AddProgress(eMissionType::passive_skill_mounted, 1);
    Util::PlayLimitSFX("SFX_UI_equip");
}

void SkillMgr::ClickPassiveSkillTray(int _idx)
{
    // Choosing the tray already in use saves nothing and counts for no mission, but its passives
    // still start over.
    if (GetUsedTray() != _idx + 1) {
        SkillTray::SetUsedTray(Game::BattleType, WeaponInHand(), _idx + 1);
        SkillTray::Save(true);
        Mission::AddProgress(eMissionType::passive_skill_tray_changed, 1);
        if (Guide::IsCleared(1, TRAY_GUIDE_ORDER))
            AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::onboarding_20, AppsFlyerMgr::GetPlayerParam());
    }
    ResetPassiveSkills();
    StartPassiveSkills();
}

void SkillMgr::RefreshPassiveEmpty(int _slot)
{
    m_PassiveSlotEmptys[_slot - 1]->SetActive(!SkillSlot::IsOpen(_slot));
}

void SkillMgr::ClickPassiveEmpty(int _slot)
{
    Popup::Make<PopupSkillSlotOpenConfirm>().Show(_slot);
}

void SkillMgr::OnLvChanged(int _id)
{
    for (SkillObj* skill : m_SkillObjPassives)
        if (skill->ID == _id)
            skill->ResetValue();
}

} // namespace Kel
