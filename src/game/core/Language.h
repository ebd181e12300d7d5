#pragma once

#include "engine/records/Enum.h"

namespace Kel {

// In the order of the columns of the texts. The profile stores the names.
// clang-format off
KEL_ENUM(eLanguage, Korean, English, ChineseSimplified, ChineseTraditional, Japanese, Spanish, Portuguese, Indonesian,
         Thai)
// clang-format on

/// English for a device whose language the game does not speak.
eLanguage GetDeviceLanguage();

} // namespace Kel
