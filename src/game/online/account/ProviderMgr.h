#pragma once

#include "engine/core/Callback.h"
#include "game/online/account/LoginType.h"
#include "services/platform/ProviderAccount.h"

namespace Kel {

/// The sign-in with one provider. Every provider is a stand-in, whose screen says so.
class ProviderMgr {
public:
    /// Throws for a type that is no provider.
    static ProviderMgr& Of(eLoginType _type);
    static ProviderAccount GetAccount(eLoginType _type);

    /// Answers at once when signed in already. While the player is being asked, only the latest caller is answered.
    virtual void Login(Callback<void(bool)> _onLoggedIn);
    virtual void Logout() { GetAccount(m_type).SignOut(); }
    bool IsLoggedIn() const { return GetAccount(m_type).IsSignedIn(); }
    /// Who the player is with the provider, for the reports; empty unless signed in.
    virtual std::string UserID() const { return GetAccount(m_type).UserId(); }
    /// A stand-in account has no address.
    virtual std::string UserEmail() const { return {}; }

protected:
    explicit ProviderMgr(eLoginType _type) : m_type(_type) {}
    ~ProviderMgr() = default;

private:
    eLoginType m_type;
    Ref<class PopupProviderSignIn> m_prompt;
};

} // namespace Kel
