#pragma once

#include "engine/records/Enum.h"

namespace Kel {

// In the order of the columns of the texts. The profile stores the names.
// clang-format off
KEL_ENUM(eLanguage, Korean, English, ChineseSimplified, ChineseTraditional, Japanese, Spanish, Portuguese, Indonesian,
         Thai)
// clang-format on

/// The language that a locale such as ko_KR.UTF-8 names; none for one that the game does not speak.
std::optional<eLanguage> FindLanguage(std::string_view _locale);
/// English for a device whose language the game does not speak.
eLanguage GetDeviceLanguage();

} // namespace Kel
