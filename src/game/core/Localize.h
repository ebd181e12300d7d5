#pragma once

#include "engine/core/Event.h"
#include "engine/records/Format.h"
#include "game/core/Language.h"

#include <array>
#include <unordered_map>

namespace Kel {

/// The player-facing texts of the current language, by id: from the server's chart if it has rows, else from the file.
class Localize {
public:
    static constexpr std::string_view FILE_NAME = "Localize.csv";
    static constexpr std::string_view CHART_NAME = "Localize";
    static constexpr std::array ARR_LANGUAGE{
        eLanguage::Korean,   eLanguage::English, eLanguage::ChineseSimplified, eLanguage::ChineseTraditional,
        eLanguage::Japanese, eLanguage::Spanish, eLanguage::Portuguese,        eLanguage::Indonesian,
        eLanguage::Thai};
    static constexpr std::array<std::string_view, ARR_LANGUAGE.size()> ARR_LANGUAGE_HEADER{
        "ko", "en", "zhCN", "zhTW", "ja", "es", "pt", "in", "th"};

    using Books = std::unordered_map<int, std::string>;

    /// Empty for an id that the table lacks.
    static std::string Get(int _id);
    /// The text with its placeholders filled.
    template <class... Args>
    static std::string Get(int _id, const Args&... _arguments)
    {
        return Format(Get(_id), _arguments...);
    }
    static bool Has(int _id);
    /// Whether asking for a text that is not there is an error, as it is in tests and under the driver.
    static inline bool IsStrict = false;

    /// Loads the language only if nothing is loaded.
    static const Books& GetBooks(eLanguage _language);
    /// Also drops the listeners.
    static void ClearBook();
    /// Loads the language, and tells every label and listener.
    static void Refresh(eLanguage _language);
    static Event<>& Changed();

    static int GetLanguageIdx(eLanguage _language) { return ToInt(_language); }
};

} // namespace Kel
