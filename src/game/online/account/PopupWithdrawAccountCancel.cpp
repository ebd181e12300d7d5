/*
 * Shows the withdrawal's stamp as a date and time, and makes the back action quit the game instead
 * of closing the popup.
 */
#include "game/online/account/PopupWithdrawAccountCancel.h"

#include "game/core/Util.h"
#include "game/online/NetworkMgr.h"

namespace Kel {

KEL_COMPONENT(PopupWithdrawAccountCancel)

void PopupWithdrawAccountCancel::Show(Action _onYes, Action _onClose)
{
    Popup::Show(false, std::move(_onClose));
    m_onYes = std::move(_onYes);
    m_TextDate->Set(DateTime{NetworkMgr::GetWithdrawTicks()}.ToString("%Y-%m-%d %H:%M:%S"));
}

void PopupWithdrawAccountCancel::ClickBack()
{
    Util::Exit();
}

} // namespace Kel
