#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace Kel {

/// A stretch of text in one colour and size.
struct TextRun {
    std::string_view text;
    std::optional<Color> color;
    std::optional<float> size;
};

/// Splits at <color=#rrggbb>, <color=name of the theme>, <size=24> and their closing tags. Anything else stays text.
std::vector<TextRun> ParseRichText(std::string_view _text);

/// Makes what a player typed safe to put inside a rich text: it looks the same, and none of it is a tag.
std::string EscapeRichText(std::string_view _text);

} // namespace Kel
