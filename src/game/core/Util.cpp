#include "game/core/Util.h"

#include "engine/device/DeviceStore.h"
#include "engine/device/Platform.h"
#include "engine/records/Format.h"
#include "engine/scene/Scene.h"
#include "game/core/Math.h"

#include <filesystem>
#include <fstream>

namespace Kel {

namespace fs = std::filesystem;

namespace {

std::string EscapeUrl(std::string_view _text)
{
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char byte : _text) {
        if (std::isalnum(byte) || std::string_view("-_.~").find(byte) != std::string_view::npos)
            escaped += static_cast<char>(byte);
        else
            escaped += {'%', HEX[byte >> 4], HEX[byte & 15]};
    }
    return escaped;
}

} // namespace

bool Util::IsChance(float _chance)
{
    return _chance > 0 && Math::GetRand(0.0f, 100.0f) <= _chance;
}

bool Util::FileCompare(const std::string& _file1, const std::string& _file2)
{
    if (_file1 == _file2)
        return true;
    std::ifstream first(_file1, std::ios::binary);
    std::ifstream second(_file2, std::ios::binary);
    if (!first || !second)
        throw std::runtime_error("Cannot read " + (first ? _file2 : _file1));
    using Bytes = std::istreambuf_iterator<char>;
    return std::equal(Bytes(first), Bytes(), Bytes(second), Bytes());
}

void Util::DeleteAllCSVFile()
{
    std::vector<fs::path> files;
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DeviceStore::Folder(), noFolder))
        if (entry.is_regular_file() && entry.path().extension() == ".csv")
            files.push_back(entry.path());
    for (const fs::path& file : files)
        fs::remove(file);
}

void Util::OpenMail(std::string_view _to, std::string_view _subject, std::string_view _body)
{
    Platform::OpenUrl(Format("mailto:{0}?subject={1}&body={2}", EscapeUrl(_to), EscapeUrl(_subject), EscapeUrl(_body)));
}

void Util::DemandRendering(int _interval)
{
    Platform::SetDrawInterval(std::clamp(_interval, 1, 3));
}

void Util::Exit()
{
    Scene::RequestQuit();
}

std::string Util::ListMembers(const Json& _object)
{
    std::string lines;
    for (const std::string& key : _object.Keys())
        lines += Format("{0} = {1}\n", key, _object[key].AsText());
    return lines;
}

} // namespace Kel
