#pragma once

#include "engine/ui/Text.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The choice between weapons and rings for the ruins' daily summon.
class PopupUndergoundRuinsBonusSummon : public Popup {
public:
    void Show(Action _onRewarded, Action _onClose);

private:
    void OnLoad(const Element& _element) override;
    void CheckSummon(bool _weapon);

    Child<Text> m_TextWeapon{this, "Weapons/Label"};
    Child<Text> m_TextAccessories{this, "Rings/Label"};
    Action m_onRewarded;
};

} // namespace Kel
