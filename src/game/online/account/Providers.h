#pragma once

#include "game/core/Singleton.h"
#include "game/online/account/ProviderMgr.h"

namespace Kel {

class GameCenter final : public Singleton<GameCenter>, public ProviderMgr {
public:
    GameCenter() : ProviderMgr(eLoginType::Google) {}
};

class FacebookMgr final : public Singleton<FacebookMgr>, public ProviderMgr {
public:
    FacebookMgr() : ProviderMgr(eLoginType::Facebook) {}

    /// For after the terms are accepted.
    void Init() { m_isInitialized = true; }
    /// Before Init it answers false, and initialises.
    void Login(Callback<void(bool)> _onLoggedIn) override;

private:
    bool m_isInitialized = false;
};

/// Also watches for the consent being revoked, which for the stand-in is its session file being deleted.
class AppleAuthMgr final : public Singleton<AppleAuthMgr>, public ProviderMgr {
public:
    AppleAuthMgr() : ProviderMgr(eLoginType::Apple) {}

    void Login(Callback<void(bool)> _onLoggedIn) override;
    void Logout() override;
    /// Those of the last sign-in on this device, kept after a sign-out until the consent is found revoked.
    std::string UserID() const override;
    /// A sign-in that brings no address keeps the one before.
    std::string UserEmail() const override;

private:
    void OnSetUp() override;
    void OnFocus(bool _hasFocus) override;
    void Revoke();

    bool m_isWatching = false;
};

} // namespace Kel
