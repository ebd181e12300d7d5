/*
 * Finds the manager of a provider and runs its login, which asks the player through a popup unless
 * the account is signed in already.
 */
#include "game/online/account/ProviderMgr.h"

#include "game/online/Services.h"
#include "game/online/account/PopupProviderSignIn.h"
#include "game/online/account/Providers.h"

namespace Kel {

ProviderMgr& ProviderMgr::Of(eLoginType _type)
{
    switch (_type) {
    case eLoginType::Google:
        return GameCenter::Instance();
    case eLoginType::Facebook:
        return FacebookMgr::Instance();
    case eLoginType::Apple:
        return AppleAuthMgr::Instance();
    default:
        // Reached by none, Guest and max, so callers should test IsProvider first.
        throw std::invalid_argument("That login type has no provider");
    }
}

ProviderAccount ProviderMgr::GetAccount(eLoginType _type)
{
    return {Services::GetFiles(), ToName(_type)};
}

void ProviderMgr::Login(Callback<void(bool)> _onLoggedIn)
{
    if (IsLoggedIn()) {
        _onLoggedIn(true);
        return;
    }
    // Reads the account when the popup closes, so a popup closed without a sign-in answers false.
    const Action answer = [type = m_type, _onLoggedIn] { _onLoggedIn(GetAccount(type).IsSignedIn()); };
    // A prompt that still stands is used again, with this call's answer, rather than covered by a
    // second.
    if (m_prompt) {
        m_prompt->SetOnClose(answer);
        return;
    }
    m_prompt = &Popup::Make<PopupProviderSignIn>();
    m_prompt->Show(m_type, answer);
}

} // namespace Kel
