/*
 * Keeps two keys as private files: the device's own, and the one signed in with. Nothing is
 * cached, so each question about the session reads its file again.
 */
#include "services/platform/ProviderAccount.h"

#include "server/protocol/Secrets.h"

namespace Kel {

using namespace Protocol;

ProviderAccount::ProviderAccount(PrivateFiles& _files, std::string_view _name)
    : m_files(_files), m_keyFile(std::string(_name) + ".key"), m_sessionFile(std::string(_name) + ".session")
{
}

std::string ProviderAccount::GetDeviceKey()
{
    // A file that was copied here by hand may end in a line break.
    std::string key = m_files.Read(m_keyFile).substr(0, 2 * SECRET_BYTES);
    // A missing file reads as empty and fails this test, so the first call makes the key and
    // stores it before returning it.
    if (!IsHex(key, SECRET_BYTES)) {
        key = RandomHex(SECRET_BYTES);
        m_files.Write(m_keyFile, key);
    }
    return key;
}

bool ProviderAccount::SignIn(const std::string& _key)
{
    if (!IsHex(_key, SECRET_BYTES))
        return false;
    m_files.Write(m_sessionFile, _key);
    return true;
}

void ProviderAccount::SignOut()
{
    m_files.Delete(m_sessionFile);
}

std::string ProviderAccount::Token() const
{
    const std::string key = m_files.Read(m_sessionFile);
    return IsHex(key, SECRET_BYTES) ? key : "";
}

std::string ProviderAccount::UserId() const
{
    // Derived from the key alone, so the same key gives the same id on every device.
    return IsSignedIn() ? Hash("user " + Token()).substr(0, 2 * ID_BYTES) : "";
}

} // namespace Kel
