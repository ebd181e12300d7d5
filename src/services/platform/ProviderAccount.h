#pragma once

#include "services/platform/PrivateFiles.h"

namespace Kel {

/// Stands in for a player's account with a sign-in provider. The account is a random key: whoever has it is its owner,
/// so it is carried to a second device by copying it.
class ProviderAccount {
public:
    /// The name is part of the file names.
    ProviderAccount(PrivateFiles& _files, std::string_view _name);

    /// This device's own key, made when it is first asked for and never replaced.
    std::string GetDeviceKey();
    /// False for a text that is no key. The sign-in lasts from run to run.
    bool SignIn(const std::string& _key);
    void SignOut();

    bool IsSignedIn() const { return !Token().empty(); }
    // Both empty unless signed in.
    std::string Token() const;
    /// Tells nothing about the key.
    std::string UserId() const;

private:
    PrivateFiles& m_files;
    std::string m_keyFile;
    std::string m_sessionFile;
};

} // namespace Kel
