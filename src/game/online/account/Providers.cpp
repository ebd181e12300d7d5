#include "game/online/account/Providers.h"

#include "game/online/NetworkMgr.h"

namespace Kel {

void FacebookMgr::Login(Callback<void(bool)> _onLoggedIn)
{
    if (m_isInitialized) {
        ProviderMgr::Login(std::move(_onLoggedIn));
        return;
    }
    Init();
    _onLoggedIn(false);
}

void AppleAuthMgr::Login(Callback<void(bool)> _onLoggedIn)
{
    ProviderMgr::Login({this, [this, _onLoggedIn](bool _isLoggedIn) {
                            m_isWatching = _isLoggedIn;
                            _onLoggedIn(_isLoggedIn);
                        }});
}

void AppleAuthMgr::Logout()
{
    m_isWatching = false;
    ProviderMgr::Logout();
}

void AppleAuthMgr::OnFocus(bool _hasFocus)
{
    if (!_hasFocus || !m_isWatching || IsLoggedIn())
        return;
    m_isWatching = false;
    if (NetworkMgr::GetLoginType() == eLoginType::Apple)
        NetworkMgr::Instance().HandleRevocation();
}

} // namespace Kel
