#pragma once

#include "game/character/skills/PassiveSkillTrayTab.h"
#include "game/character/skills/SkillIcon.h"

namespace Kel {

/// The five passive skills of one tray of a weapon, with or without tabs for the trays: the piece <passive-tray>.
class PassiveSkillTrayPanel : public OBJ {
public:
    /// Shows the tray of the running battle. The callback is given each tray that the player then picks.
    void Init(eEquipType _weaponType, Callback<void(int)> _onSelect);
    void Set(eEquipType _weaponType, int _tray);
    /// The icons alone.
    void Refresh(eEquipType _weaponType, int _tray);
    void RefreshSlot(int _slot);
    int GetSelectedTray() const { return m_UIButtonTabTray->IDX + 1; }

private:
    Children<SkillIcon> m_SkillIcons{this, "Skill"};
    Child<PassiveSkillTrayTab> m_UIButtonTabTray{this, "Trays", OPTIONAL};
    eEquipType m_EquipType = eEquipType::none;
};

} // namespace Kel
