#pragma once

#include "game/ui/popups/PopupMessage.h"

namespace Kel {

/// A titled explanation that scrolls when it is long.
class PopupInfo : public PopupMessage {
public:
    void Show(std::string_view _title, std::string_view _msg, Action _onClose = nullptr);
    void Show(bool _ani, bool _isHideClick, std::string_view _title, std::string_view _msg, Action _onClose = nullptr);
};

} // namespace Kel
