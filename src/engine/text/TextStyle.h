#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace Kel {

/// Headings, buttons and numbers; sentences and labels.
enum class eFont : uint8_t { heading, body };

struct TextStyle {
    eFont font = eFont::body;
    float size = 20;
    Color color;
    /// With this the letters fade to it towards their feet.
    std::optional<Color> lowerColor;
    /// With this the letters have an outline that grows with their size, repeated a little lower as a shadow.
    std::optional<Color> outline;
    /// Where lines stand in the box: from 0 at the left or bottom to 1 at the right or top.
    Vec2 align{0.5f, 0.5f};
    bool wraps = false;
    /// The least share of the size that the text may shrink to. A figure that must show every digit goes lower.
    float minShare = DEFAULT_MIN_SHARE;

    static constexpr float DEFAULT_MIN_SHARE = 0.55f;
};

} // namespace Kel
