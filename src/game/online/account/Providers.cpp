/*
 * Adapts the common provider sign-in for Facebook and Apple. Facebook passes a login on only once
 * Init has run, and an early attempt runs it and answers false. Apple stores the signed-in id on
 * the device, to be compared with the account at set-up and dropped if a watched session is gone
 * when focus returns.
 */
#include "game/online/account/Providers.h"

#include "engine/device/DeviceStore.h"
#include "game/online/NetworkMgr.h"

namespace Kel {

namespace {

constexpr std::string_view APPLE_USER_ID_KEY = "AppleAuthUserID";
constexpr std::string_view APPLE_USER_EMAIL_KEY = "AppleAuthUserEmail";

} // namespace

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
                            // The stand-in's account brings an id and never an address.
                            if (const std::string id = GetAccount(eLoginType::Apple).UserId();
                                _isLoggedIn && !id.empty()) {
                                DeviceStore::SetString(APPLE_USER_ID_KEY, id);
                                DeviceStore::Flush();
                            }
                            _onLoggedIn(_isLoggedIn);
                            m_isWatching = _isLoggedIn;
                        }});
}

std::string AppleAuthMgr::UserID() const
{
    return DeviceStore::GetString(APPLE_USER_ID_KEY);
}

std::string AppleAuthMgr::UserEmail() const
{
    return DeviceStore::GetString(APPLE_USER_EMAIL_KEY);
}

void AppleAuthMgr::OnSetUp()
{
    // A consent withdrawn while the game was closed: the id is no longer the player's.
    if (const std::string id = UserID(); !id.empty() && id != GetAccount(eLoginType::Apple).UserId())
        Revoke();
    // Nothing is watched until a login in this run succeeds and sets the flag that OnFocus checks.
    m_isWatching = false;
}

void AppleAuthMgr::Revoke()
{
    DeviceStore::DeleteKey(APPLE_USER_ID_KEY);
    DeviceStore::Flush();
}

void AppleAuthMgr::Logout()
{
    // Cleared first, so that a sign-out the player chose is not taken for a revocation at the next
    // focus. The stored id stays.
    m_isWatching = false;
    ProviderMgr::Logout();
}

void AppleAuthMgr::OnFocus(bool _hasFocus)
{
    if (!_hasFocus || !m_isWatching || IsLoggedIn())
        return;
    // Disarmed before the handling, so that one lost session is handled once.
    m_isWatching = false;
    Revoke();
    if (NetworkMgr::GetLoginType() == eLoginType::Apple)
        NetworkMgr::Instance().HandleRevocation();
}

} // namespace Kel
