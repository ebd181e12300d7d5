/*
 * Opens the dialog animated and without a close callback, fills in its texts and keeps the
 * caller's action for the button, which hands it to Confirm.
 */
#include "game/ui/popups/PopupCustomButton.h"

namespace Kel {

KEL_COMPONENT(PopupCustomButton)

void PopupCustomButton::Show(std::string_view _title, std::string_view _msg, std::string_view _buttonText,
                             Action _onClick)
{
    Popup::Show(true, nullptr);
    m_onClick = std::move(_onClick);
    m_TextTitle->Set(_title);
    m_TextMsg->Set(_msg);
    m_TextButton->Set(_buttonText);
}

} // namespace Kel
