#pragma once

#include "engine/ui/Text.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Offers to cancel a pending withdrawal. The only other way on is to quit.
class PopupWithdrawAccountCancel : public Popup {
public:
    void Show(Action _onYes, Action _onClose);
    void ClickNext() override { Confirm(m_onYes); }
    void ClickBack() override;

private:
    Child<Text> m_TextDate{this, "Date"};
    Action m_onYes;
};

} // namespace Kel
