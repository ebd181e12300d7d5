/*
 * Handles changing weapons from the tabs of the bar. ClickWeapon stores the choice, binds the
 * slots again and tells the hero to change; ChangeFinish then restarts the skills and runs the
 * delay, whose end releases the change lock. The cover over the tabs is shown while either the
 * change flag or the skill flag is set.
 */
#include "game/battle/skills/SkillMgr.h"

#include "engine/records/Format.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/core/Util.h"
#include "game/data/Balance.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/treasures/Treasure.h"
#include "game/missions/Mission.h"

namespace Kel {

void SkillMgr::SetWeaponChangeLock(bool _b)
{
    m_isChangingWeapon = _b;
    m_WeaponsBusy->SetActive(m_isChangingWeapon || m_isSkillPlaying);
}

void SkillMgr::SetSkillPlaying(bool _b)
{
    m_isSkillPlaying = _b;
    // Passing the change flag back unchanged only works out the cover again from both flags.
    SetWeaponChangeLock(m_isChangingWeapon);
}

void SkillMgr::ClickWeapon(int _idx)
{
    const eEquipType weapon = WEAPON_TYPES.at(_idx);
    // Stored first, since SetLimitWeapon reads the weapon in hand to select the tab and bind the
    // skills.
    User::SetWeaponType(weapon);
    SetLimitWeapon(eEquipType::none);
    Util::PlaySFX(Format("SFX_W{0}_Change", _idx + 1));
    PlayerObj::Instance->Change(weapon, true);
    Mission::AddProgress(eMissionType::weapon_change, 1);
    ShowWeaponChangeDelayGauge(true);
}

void SkillMgr::ChangeFinish()
{
    StartActiveSkills(false);
    StartPassiveSkills();
    // The change itself has cleared the bar, so no earlier swap counts.
    for (SkillObj* skill : GetLivePassives())
        skill->CheckConditionSwapWeapon(0);
    StartSequence(ProcessWeaponChangeDelay());
}

Sequence SkillMgr::ProcessWeaponChangeDelay()
{
    // The treasure shortens the delay by a percentage: 20 turns a delay of 5 seconds into 5 * 80 /
    // 100 = 4.
    const float percent = 100 - static_cast<float>(Treasure::GetOptValue(eTreasureType::dec_weapon_change_delay));
    const float delay = static_cast<float>(Balance::GetValue(eBalanceType::weapon_change_delay_sec)) * percent / 100;
    co_await Tween(delay, [this](float _share) {
        for (UIGauge* gauge : m_UIGaugeWeaponChangeDelays)
            gauge->SetFill(1 - _share);
    });
    ShowWeaponChangeDelayGauge(false);
    SetWeaponChangeLock(false);
}

void SkillMgr::ShowWeaponChangeDelayGauge(bool _b)
{
    for (int i = 0; i < m_UIGaugeWeaponChangeDelays.size(); ++i) {
        // The tab of the weapon in hand gets no gauge.
        m_UIGaugeWeaponChangeDelays[i]->SetActive(_b && i != m_UIButtonTabWeaponType->IDX);
        m_UIGaugeWeaponChangeDelays[i]->SetFill(1);
    }
}

void SkillMgr::RefreshWeaponLimitShades()
{
    for (int i = 0; i < m_WeaponLimitShades.size(); ++i)
        m_WeaponLimitShades[i]->SetActive(Equip::IsOpenEquipType(WEAPON_TYPES.at(i)));
}

} // namespace Kel
