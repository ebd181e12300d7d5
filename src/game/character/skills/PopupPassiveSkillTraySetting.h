#pragma once

#include "game/character/skills/PassiveSkillTrayPanel.h"
#include "game/ui/buttons/UIButtonToggle.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

enum class eDungeonType : uint8_t;

/// Chooses the tray that each weapon takes into one dungeon, or lets it follow the stage.
class PopupPassiveSkillTraySetting : public Popup {
public:
    void Show(eDungeonType _dungeonType);
    void ClickNext() override;

private:
    void OnLoad(const Element& _element) override;
    eEquipType GetWeaponType() const { return WEAPON_TYPES.at(m_WeaponSelectTab->IDX); }
    void RefreshToggles();
    void ClickToggle(int _idx);

    Child<UIButtonTab> m_WeaponSelectTab{this, "Weapons"};
    Child<PassiveSkillTrayPanel> m_tray{this, "Passives"};
    /// The three trays, and then "follow the stage".
    Children<UIButtonToggle> m_UIButtonToggles{this, "Choice"};
    /// Says where to fill a tray that holds nothing, instead of leaving five bare frames.
    Child<Node> m_emptyHint{this, "EmptyHint"};
    eBattleType m_battleType = eBattleType::none;
};

} // namespace Kel
