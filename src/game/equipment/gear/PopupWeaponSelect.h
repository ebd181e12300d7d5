#pragma once

#include "game/data/Kinds.h"
#include "game/equipment/gear/WeaponSelectStat.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Lets the player pick a weapon type. It cannot be dismissed: whoever gets the choice hides it.
class PopupWeaponSelect : public Popup {
public:
    /// In confirm mode only locked types can be picked, and the player is asked first unless one is left.
    void Show(bool _isConfirmPopup, Callback<void(eEquipType)> _onSelect, Action _onClose = nullptr);
    void ClickBack() override {}

private:
    void OnLoad(const Element& _element) override;
    void ClickWeapon(int _idx);

    Children<WeaponSelectStat> m_WeaponSelectStats{this, "Ratings"};
    Children<Node> m_unlockedMarks{this, "Unlocked"};
    Children<Node> m_buttons{this, "Choose"};
    bool m_isConfirmPopup = false;
    Callback<void(eEquipType)> m_onSelect;
};

} // namespace Kel
