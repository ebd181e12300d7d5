#include "game/core/Language.h"

#include "engine/device/Platform.h"

namespace Kel {

std::optional<eLanguage> FindLanguage(std::string_view _locale)
{
    using enum eLanguage;
    // The first that the locale starts with counts. Traditional script comes before plain "zh", whether the locale
    // names its region (zh_TW, zh-HK) or its script (zh-Hant).
    constexpr std::pair<std::string_view, eLanguage> PREFIXES[] = {{"ko", Korean},
                                                                   {"en", English},
                                                                   {"zh_TW", ChineseTraditional},
                                                                   {"zh_HK", ChineseTraditional},
                                                                   {"zhTW", ChineseTraditional},
                                                                   {"zh-TW", ChineseTraditional},
                                                                   {"zh-HK", ChineseTraditional},
                                                                   {"zh-Hant", ChineseTraditional},
                                                                   {"zh_Hant", ChineseTraditional},
                                                                   {"zh", ChineseSimplified},
                                                                   {"ja", Japanese},
                                                                   {"es", Spanish},
                                                                   {"pt", Portuguese},
                                                                   {"id", Indonesian},
                                                                   {"in", Indonesian},
                                                                   {"th", Thai}};

    for (const auto& [prefix, language] : PREFIXES)
        if (_locale.starts_with(prefix))
            return language;
    return std::nullopt;
}

eLanguage GetDeviceLanguage()
{
    return FindLanguage(Platform::Locale()).value_or(eLanguage::English);
}

} // namespace Kel
