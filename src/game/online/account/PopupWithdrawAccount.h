#pragma once

#include "engine/ui/Toggle.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Asks for the account to be deleted, once the player has ticked the agreement.
class PopupWithdrawAccount : public Popup {
public:
    void Show() override;
    void ClickNext() override;

private:
    void OnLoad(const Element& _element) override;

    Child<Toggle> m_ToggleAgree{this, "Agree"};
    Child<Button> m_ButtonConfirm{this, "Confirm"};
};

} // namespace Kel
