/*
 * Wraps texts in an encrypted envelope together with their MD5 digest, opens such envelopes again,
 * and serves the game's tables from them. LoadFile looks for a replacement first, then for a text
 * it has already decrypted, and only then reads and opens the shipped file. The two maps behind it
 * are shared by all callers.
 */
#include "game/data/DataMgr.h"

#include "engine/core/Content.h"
#include "engine/core/FirstUse.h"
#include "engine/device/DeviceStore.h"
#include "engine/records/Format.h"
#include "game/core/Settings.h"
#include "game/core/Util.h"

namespace Kel {

namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

Lazy<Texts> replacedFiles;
/// The shipped files, decrypted. They do not change while the game runs, and the texts are read again at every visit of
/// the title: decrypting them took longer than a frame.
Lazy<Texts> decryptedFiles;

std::string SaltText(std::string_view _salt, std::string_view _key)
{
    return Format("{0}.{1}", _salt, _key);
}

} // namespace

std::string DataMgr::Encrypt(std::string_view _key, std::string_view _src)
{
    return Encrypt(Settings::APPLICATION_ID, _key, _src);
}

std::string DataMgr::Encrypt(std::string_view _salt, std::string_view _key, std::string_view _src)
{
    const Data data{Util::Md5Sum(_src), std::string(_src)};
    return Util::AESEncrypt256(ToJson(data).ToString(), SaltText(_salt, _key), _key);
}

std::string DataMgr::Decrypt(std::string_view _key, std::string_view _src)
{
    return Decrypt(Settings::APPLICATION_ID, _key, _src);
}

std::string DataMgr::Decrypt(std::string_view _salt, std::string_view _key, std::string_view _src)
{
    if (_src.empty())
        return {};
    try {
        const Data data = FromJson<Data>(Json::Parse(Util::AESDecrypt256(_src, SaltText(_salt, _key), _key)));
        // A text that does not match its digest comes back empty, just as a failed decryption or
        // parse does below.
        return Util::Md5Sum(data.src) == data.hash ? data.src : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

bool DataMgr::HasKey(std::string_view _key)
{
    return DeviceStore::HasKey(_key);
}

void DataMgr::DeleteKey(std::string_view _key)
{
    DeviceStore::DeleteKey(_key);
}

std::string DataMgr::LoadFile(std::string_view _filename)
{
    // Asked before the decrypted texts, so a replacement takes effect even for a table that was
    // loaded earlier.
    if (const auto replaced = replacedFiles.Get().find(_filename); replaced != replacedFiles.Get().end())
        return replaced->second;
    auto decrypted = decryptedFiles.Get().find(_filename);
    // An empty result is stored as well, so a missing or damaged file is not read again at the
    // next call.
    if (decrypted == decryptedFiles.Get().end())
        decrypted = decryptedFiles.Get().emplace(_filename, LoadFileEncrypt(Util::Md5Sum(_filename))).first;
    return decrypted->second;
}

std::string DataMgr::LoadFileEncrypt(std::string_view _filename)
{
    // The digest of the table's name is both the file's name under Data and its key, so a file has
    // to be encrypted under the name it is stored by.
    return Decrypt(ENCRYPT_SALT, _filename, Content::Read(Format("Data/{0}", _filename)).value_or(""));
}

void DataMgr::ReplaceFile(std::string _filename, std::string _text)
{
    replacedFiles.Get()[std::move(_filename)] = std::move(_text);
}

} // namespace Kel
