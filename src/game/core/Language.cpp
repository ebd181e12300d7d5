#include "game/core/Language.h"

#include "engine/device/Platform.h"

namespace Kel {

eLanguage GetDeviceLanguage()
{
    using enum eLanguage;
    // The first that the locale starts with counts.
    constexpr std::pair<std::string_view, eLanguage> PREFIXES[] = {{"ko", Korean},
                                                                   {"zh_TW", ChineseTraditional},
                                                                   {"zh_HK", ChineseTraditional},
                                                                   {"zhTW", ChineseTraditional},
                                                                   {"zh", ChineseSimplified},
                                                                   {"ja", Japanese},
                                                                   {"es", Spanish},
                                                                   {"pt", Portuguese},
                                                                   {"id", Indonesian},
                                                                   {"in", Indonesian},
                                                                   {"th", Thai}};

    const std::string locale = Platform::Locale();
    for (const auto& [prefix, language] : PREFIXES)
        if (locale.starts_with(prefix))
            return language;
    return English;
}

} // namespace Kel
