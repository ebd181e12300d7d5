/*
 * Passes a title and a message on to ShowMessage; the short overload always animates and leaves
 * the hide flag as an earlier call set it.
 */
#include "game/ui/popups/PopupInfo.h"

namespace Kel {

KEL_COMPONENT(PopupInfo)

void PopupInfo::Show(std::string_view _title, std::string_view _msg, Action _onClose)
{
    ShowMessage(true, _title, _msg, std::move(_onClose));
}

void PopupInfo::Show(bool _ani, bool _isHideClick, std::string_view _title, std::string_view _msg, Action _onClose)
{
    m_isHideClick = _isHideClick;
    ShowMessage(_ani, _title, _msg, std::move(_onClose));
}

} // namespace Kel
