#pragma once

#include "engine/ui/Text.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// A message with one button whose caption the caller chooses. Its callback runs after the dialog has closed.
class PopupCustomButton : public Popup {
public:
    void Show(std::string_view _title, std::string_view _msg, std::string_view _buttonText, Action _onClick);
    void ClickNext() override { Confirm(m_onClick); }

private:
    Child<Text> m_TextTitle{this, "Title"};
    Child<Text> m_TextMsg{this, "Message"};
    Child<Text> m_TextButton{this, "Confirm/Label"};
    Action m_onClick;
};

} // namespace Kel
