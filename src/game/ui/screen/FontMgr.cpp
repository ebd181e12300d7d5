/*
 * Turns a language into an order of three fallback fonts, and refreshes the labels only when that
 * order is reported as changed.
 */
#include "game/ui/screen/FontMgr.h"

#include "engine/ui/Text.h"

namespace Kel {

void FontMgr::Refresh(eLanguage _language)
{
    using enum eScript;
    switch (_language) {
    case eLanguage::Japanese:
        return ResetFallbackList({japanese, korean, thai});
    case eLanguage::Thai:
        return ResetFallbackList({thai, korean, japanese});
    // The Chinese lists leave Korean out, and the other lists leave out both kinds of Chinese, as
    // there is room for three.
    case eLanguage::ChineseSimplified:
        return ResetFallbackList({simplified_chinese, japanese, thai});
    case eLanguage::ChineseTraditional:
        return ResetFallbackList({traditional_chinese, japanese, thai});
    default:
        return ResetFallbackList({korean, japanese, thai});
    }
}

void FontMgr::ResetFallbackList(const std::array<eScript, 3>& _fonts)
{
    if (Fonts::SetFallbackOrder(_fonts))
        Text::RefreshAll();
}

} // namespace Kel
