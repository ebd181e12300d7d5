#pragma once

#include "tools/pack/art/ArtLibrary.h"

namespace Kel::Pack {

/// One sprite of a drawing, as SVG that the rasteriser understands.
struct PlainSprite {
    std::string name;
    /// What goes inside <svg>.
    std::string markup;
    /// A figure's part is trimmed to what it covers, and turns about its pivot.
    std::optional<Vec2> pivot;
};

/// Expands a drawing (docs/art.md): its variants, pieces, glows and materials, and the parts of a figure.
std::vector<PlainSprite> ExpandDrawing(const ArtLibrary& _library, const std::string& _name);

} // namespace Kel::Pack
