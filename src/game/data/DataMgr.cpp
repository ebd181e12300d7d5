#include "game/data/DataMgr.h"

#include "engine/core/Content.h"
#include "engine/core/FirstUse.h"
#include "engine/device/DeviceStore.h"
#include "engine/records/Format.h"
#include "game/core/Settings.h"
#include "game/core/Util.h"

namespace Kel {

namespace {

Lazy<std::map<std::string, std::string, std::less<>>> replacedFiles;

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
    const auto replaced = replacedFiles.Get().find(_filename);
    return replaced != replacedFiles.Get().end() ? replaced->second : LoadFileEncrypt(Util::Md5Sum(_filename));
}

std::string DataMgr::LoadFileEncrypt(std::string_view _filename)
{
    return Decrypt(ENCRYPT_SALT, _filename, Content::Read(Format("Data/{0}", _filename)).value_or(""));
}

void DataMgr::ReplaceFile(std::string _filename, std::string _text)
{
    replacedFiles.Get()[std::move(_filename)] = std::move(_text);
}

} // namespace Kel
