#pragma once

#include "game/ui/popups/PopupMessage.h"

namespace Kel {

/// A message with an OK button. With _isHideClick false the button only runs the callback, and the dialog stays.
class PopupOK : public PopupMessage {
public:
    void Show(std::string_view _msg, Action _onClose = nullptr);
    void Show(std::string_view _title, std::string_view _msg, Action _onClose = nullptr);
    void Show(Flag _isHideClick, std::string_view _msg, Action _onClose = nullptr);
    void Show(Flag _ani, std::string_view _title, std::string_view _msg, Action _onClose = nullptr);
    void Show(Flag _ani, Flag _isHideClick, std::string_view _title, std::string_view _msg, Action _onClose = nullptr);

    void SetColorTitle(Color _color);
    void SetColorMgs(Color _color);

private:
    Child<Node> m_titleGroup{this, "TitleBar"};
};

} // namespace Kel
