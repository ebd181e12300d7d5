/*
 * Every overload of Show ends in the last one, which stores the hide flag, drops the title bar
 * when the title is empty and leaves the rest to ShowMessage.
 */
#include "game/ui/popups/PopupOK.h"

#include "engine/ui/Text.h"

namespace Kel {

KEL_COMPONENT(PopupOK)

void PopupOK::Show(std::string_view _msg, Action _onClose)
{
    // The typed empty title selects the overload with two texts.
    Show(std::string_view(), _msg, std::move(_onClose));
}

void PopupOK::Show(std::string_view _title, std::string_view _msg, Action _onClose)
{
    Show(true, _title, _msg, std::move(_onClose));
}

void PopupOK::Show(Flag _isHideClick, std::string_view _msg, Action _onClose)
{
    Show(true, _isHideClick, {}, _msg, std::move(_onClose));
}

void PopupOK::Show(Flag _ani, std::string_view _title, std::string_view _msg, Action _onClose)
{
    // Hands the current flag back in, so a dialog shown earlier with the flag false keeps it false
    // here.
    Show(_ani, m_isHideClick, _title, _msg, std::move(_onClose));
}

void PopupOK::Show(Flag _ani, Flag _isHideClick, std::string_view _title, std::string_view _msg, Action _onClose)
{
    m_isHideClick = _isHideClick;
    m_titleGroup->SetActive(!_title.empty());
    ShowMessage(_ani, _title, _msg, std::move(_onClose));
}

void PopupOK::SetColorTitle(Color _color)
{
    m_TextTitle->SetTextColor(_color);
}

void PopupOK::SetColorMgs(Color _color)
{
    m_TextMsg->SetTextColor(_color);
}

} // namespace Kel
