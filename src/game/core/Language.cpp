#include "game/core/Language.h"

#include "engine/device/Platform.h"

#include <algorithm>
#include <cctype>

namespace Kel {

namespace {

bool SameLetters(std::string_view _a, std::string_view _b)
{
    return std::ranges::equal(_a, _b, [](char _x, char _y) {
        return std::tolower(static_cast<unsigned char>(_x)) == std::tolower(static_cast<unsigned char>(_y));
    });
}

// What follows "zh" in a locale: subtags such as "Hant", "TW" or "Hans_SG", then maybe an encoding.
// A script says which characters are meant; without one, Taiwan, Hong Kong and Macau write traditional ones.
bool WritesTraditional(std::string_view _subtags)
{
    _subtags = _subtags.substr(0, _subtags.find_first_of(".@"));
    bool regionTraditional = false;
    while (!_subtags.empty()) {
        const size_t end = _subtags.find_first_of("_-");
        const std::string_view subtag = _subtags.substr(0, end);
        _subtags = end == std::string_view::npos ? std::string_view() : _subtags.substr(end + 1);
        if (SameLetters(subtag, "Hant"))
            return true;
        if (SameLetters(subtag, "Hans"))
            return false;
        if (SameLetters(subtag, "TW") || SameLetters(subtag, "HK") || SameLetters(subtag, "MO"))
            regionTraditional = true;
    }
    return regionTraditional;
}

} // namespace

std::optional<eLanguage> FindLanguage(std::string_view _locale)
{
    using enum eLanguage;
    // The first that the locale starts with counts; Chinese then looks at the rest.
    constexpr std::pair<std::string_view, eLanguage> PREFIXES[] = {
        {"ko", Korean},     {"en", English},    {"zh", ChineseSimplified}, {"ja", Japanese}, {"es", Spanish},
        {"pt", Portuguese}, {"id", Indonesian}, {"in", Indonesian},        {"th", Thai}};

    for (const auto& [prefix, language] : PREFIXES) {
        if (!_locale.starts_with(prefix))
            continue;
        if (language == ChineseSimplified && WritesTraditional(_locale.substr(prefix.size())))
            return ChineseTraditional;
        return language;
    }
    return std::nullopt;
}

eLanguage GetDeviceLanguage()
{
    return FindLanguage(Platform::Locale()).value_or(eLanguage::English);
}

} // namespace Kel
