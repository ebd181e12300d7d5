/*
 * Takes the player from a provider's button through the sign-in to the link of the guest account.
 * The progress indicator goes up at the click and stays up across both steps, so each way out of
 * them has to hide it.
 */
#include "game/online/account/PopupAccount.h"

#include "game/online/NetworkMgr.h"
#include "game/ui/popups/PopupIndicator.h"

namespace Kel {

KEL_COMPONENT(PopupAccount)

void PopupAccount::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    // The buttons are found by the providers' names, so the layout's elements must bear the names
    // of eLoginType.
    for (const eLoginType type : PROVIDER_TYPES)
        OnClick(ToName(type), {this, [this, type] { ClickProvider(type); }});
}

void PopupAccount::Show(Action _onLogin, Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    m_onLogin = std::move(_onLogin);
}

void PopupAccount::ClickProvider(eLoginType _type)
{
    PopupIndicator::Instance().Show();
    NetworkMgr::Instance().Login(_type, {this, [this, _type](bool _isSignedIn) {
                                             // The indicator is left up on success, for Link's
                                             // callbacks to hide.
                                             if (_isSignedIn)
                                                 Link(_type);
                                             else
                                                 PopupIndicator::Instance().Hide();
                                         }});
}

void PopupAccount::Link(eLoginType _type)
{
    const auto onLinked = [this] {
        PopupIndicator::Instance().Hide();
        Confirm(m_onLogin);
    };
    const auto onError = [] {
        PopupIndicator::Instance().Hide();
        // A failed link leaves the player a guest, and the popup stays open for another try.
        NetworkMgr::SetLoginType(eLoginType::Guest);
    };
    NetworkMgr::Instance().ChangeGuestToFederation(
        _type, NetworkMgr::GetToken(_type), NetworkMgr::LoginTypeToFederationType(_type), {this, onLinked}, onError);
}

} // namespace Kel
