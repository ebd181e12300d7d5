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

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;

template <class T>
std::vector<T> ReadList(std::string_view _cell, std::string_view _separator, T (*_parse)(std::string_view))
{
    std::vector<T> values;
    if (!_cell.empty())
        for (const std::string_view piece : Split(_cell, _separator))
            values.push_back(_parse(piece));
    return values;
}

template <class T>
std::array<T, 2> Ends(const std::vector<T>& _values)
{
    return _values.empty() ? std::array<T, 2>{} : std::array{_values.front(), _values.back()};
}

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

std::vector<int> Util::StringToIntArray(std::string_view _str, std::string_view _separator)
{
    return ReadList(_str, _separator, &ParseInt);
}

std::vector<float> Util::StringToFloatArray(std::string_view _str, std::string_view _separator)
{
    return ReadList(_str, _separator, &ParseFloat);
}

std::vector<BigInteger> Util::StringToBigIntegerArray(std::string_view _str, std::string_view _separator)
{
    return ReadList<BigInteger>(_str, _separator, [](std::string_view _piece) {
        if (const std::optional<BigInteger> value = BigInteger::TryParsePlain(_piece))
            return *value;
        ThrowBadValue("plain digits", _piece);
    });
}

std::array<int, 2> Util::StringToIntMinMax(std::string_view _str, std::string_view _separator)
{
    return Ends(StringToIntArray(_str, _separator));
}

std::array<float, 2> Util::StringToFloatMinMax(std::string_view _str, std::string_view _separator)
{
    return Ends(StringToFloatArray(_str, _separator));
}

int Util::StringToIntRandom(std::string_view _str, std::string_view _separator)
{
    const std::vector<int> values = StringToIntArray(_str, _separator);
    if (values.size() <= 1)
        return Ends(values)[0];
    return values.size() == 2 ? Math::GetRand(values[0], values[1])
                              : values[Math::GetRand(0, static_cast<int>(values.size()) - 1)];
}

std::string Util::SecToStr(int64_t _t)
{
    return _t < HOUR ? SecToStrMinSec(_t % HOUR) : Format("{0:D2}:{1}", _t / HOUR, SecToStrMinSec(_t % HOUR));
}

std::string Util::SecToStrMinSec(int64_t _t)
{
    return Format("{0:D2}:{1:D2}", _t / MINUTE, _t % MINUTE);
}

std::string Util::SecToStrEx(int64_t _t)
{
    if (_t < MINUTE)
        return Format("{0}s", _t);
    if (_t < HOUR)
        return Format(_t % MINUTE == 0 ? "{0}m" : "{0}m {1}s", _t / MINUTE, _t % MINUTE);
    return Format(_t % HOUR < MINUTE ? "{0}h" : "{0}h {1}m", _t / HOUR, _t % HOUR / MINUTE);
}

std::string Util::MillSecToStrLimitMin(int64_t _t)
{
    const int64_t seconds = _t / 100;
    if (seconds < MINUTE)
        return Format("{0}.{1:D2}", seconds, _t % 100);
    return Format("{0}:{1:D2}.{2:D2}", seconds / MINUTE, seconds % MINUTE, _t % 100);
}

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
