/*
 * Shows the skills in one tray of a weapon type and switches trays by tab. Init starts on the tray
 * in use for the running battle and connects the tabs, Set moves to another weapon type or tray,
 * and RefreshSlot redraws a single icon.
 */
#include "game/character/skills/PassiveSkillTrayPanel.h"

#include "game/character/CharacterBattles.h"
#include "game/character/skills/SkillSlot.h"
#include "game/character/skills/SkillTray.h"

namespace Kel {

KEL_COMPONENT(PassiveSkillTrayPanel)

void PassiveSkillTrayPanel::Init(eEquipType _weaponType, Callback<void(int)> _onSelect)
{
    Set(_weaponType, SkillTray::GetUsedTray(GetRunningBattle(), _weaponType, true));
    const auto select = [this, _onSelect](int _idx) {
        // Tabs count from 0 and trays from 1. The callback runs before the redraw, so the icons
        // reflect whatever it changed.
        _onSelect(_idx + 1);
        Refresh(m_EquipType, _idx + 1);
    };
    m_UIButtonTabTray->SetOnClick({this, select});
}

void PassiveSkillTrayPanel::Set(eEquipType _weaponType, int _tray)
{
    // Kept for later, as the tab handler and RefreshSlot are not given the weapon type.
    m_EquipType = _weaponType;
    m_UIButtonTabTray->Set(_tray - 1);
    m_UIButtonTabTray->SetWeaponType(_weaponType);
    Refresh(_weaponType, _tray);
}

void PassiveSkillTrayPanel::Refresh(eEquipType _weaponType, int _tray)
{
    for (int i = 0; i < m_SkillIcons.size(); ++i)
        m_SkillIcons[i]->Set(SkillSlot::GetSkill(_weaponType, _tray, i + 1));
}

void PassiveSkillTrayPanel::RefreshSlot(int _slot)
{
    m_SkillIcons[_slot - 1]->Set(SkillSlot::GetSkill(m_EquipType, GetSelectedTray(), _slot));
}

} // namespace Kel
