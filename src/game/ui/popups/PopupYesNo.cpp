/*
 * Uses the close callback of Popup as the "no" answer, so a dialog closed without a yes reports
 * no. A yes that closes goes through Confirm, which replaces that callback. A yes that leaves the
 * dialog open parks it in m_onNoAfterYes.
 */
#include "game/ui/popups/PopupYesNo.h"

namespace Kel {

KEL_COMPONENT(PopupYesNo)

void PopupYesNo::Show(Flag _isHideClickYes, Flag _isHideClickNo, std::string_view _title, std::string_view _msg,
                      Action _onYes, Action _onNo)
{
    Popup::Show(true, std::move(_onNo));
    m_isHideClickYes = _isHideClickYes;
    m_isHideClickNo = _isHideClickNo;
    m_titleGroup->SetActive(!_title.empty());
    m_TextTitle->Set(_title);
    m_TextMsg->Set(_msg);
    m_onYes = std::move(_onYes);
}

void PopupYesNo::Show(Flag _isHideClickYes, std::string_view _title, std::string_view _msg, Action _onYes, Action _onNo)
{
    Show(_isHideClickYes, true, _title, _msg, std::move(_onYes), std::move(_onNo));
}

void PopupYesNo::Show(Flag _isHideClickYes, std::string_view _msg, Action _onYes, Action _onNo)
{
    Show(_isHideClickYes, true, {}, _msg, std::move(_onYes), std::move(_onNo));
}

void PopupYesNo::ClickNext()
{
    if (m_isHideClickYes) {
        Confirm(std::exchange(m_onYes, nullptr));
        return;
    }
    // On a second yes m_onClose is already empty; without this test the parked callback would be
    // overwritten with nothing.
    if (m_onClose)
        m_onNoAfterYes = std::exchange(m_onClose, nullptr);
    std::exchange(m_onYes, nullptr)();
}

void PopupYesNo::ClickBack()
{
    // A closing "no" runs its callback through the close. One that stays open takes it from
    // m_onClose, or after a yes from m_onNoAfterYes, and empties that place first.
    if (m_isHideClickNo)
        Popup::ClickBack();
    else
        std::exchange(m_onClose ? m_onClose : m_onNoAfterYes, nullptr)();
}

} // namespace Kel
