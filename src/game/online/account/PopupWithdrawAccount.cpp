/*
 * Ties the confirm button to the agreement toggle, and sends the withdrawal only while that is
 * ticked.
 */
#include "game/online/account/PopupWithdrawAccount.h"

#include "game/online/NetworkMgr.h"

namespace Kel {

KEL_COMPONENT(PopupWithdrawAccount)

void PopupWithdrawAccount::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    m_ToggleAgree->Changed.Add({this, [this](bool _isAgreed) { m_ButtonConfirm->SetInteractable(_isAgreed); }});
}

void PopupWithdrawAccount::Show()
{
    Popup::Show(true, nullptr);
    m_ToggleAgree->SetOn(false);
    // Set directly, so that it does not depend on SetOn raising Changed when the toggle is already
    // off.
    m_ButtonConfirm->SetInteractable(false);
}

void PopupWithdrawAccount::ClickNext()
{
    if (m_ToggleAgree->IsOn())
        NetworkMgr::Instance().WithdrawAccount();
}

} // namespace Kel
