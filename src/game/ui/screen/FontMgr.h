#pragma once

#include "engine/text/Fonts.h"
#include "game/core/Language.h"

namespace Kel {

/// Chooses the fonts that stand in for what the Latin ones lack. The order matters because Korean, Japanese and the two
/// kinds of Chinese write the same characters in different forms.
class FontMgr {
public:
    static void Refresh(eLanguage _language);
    /// Lays every label out again if the order has changed.
    static void ResetFallbackList(const std::array<eScript, 3>& _fonts);
};

} // namespace Kel
