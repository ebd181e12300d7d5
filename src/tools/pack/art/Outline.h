#pragma once

#include "engine/core/Element.h"

#include <polyclipping/clipper.hpp>

namespace Kel::Pack {

/// The area of an SVG shape as polygons, in the shape's own coordinates (y down).
class Outline {
public:
    /// Of a path, circle, ellipse, rect or polygon. Throws for path data that it cannot read.
    static Outline Of(const Element& _shape);

    Outline Moved(Vec2 _offset) const;
    /// Together with its reflection in the upright line at that x.
    Outline Mirrored(float _axisX) const;
    Outline Minus(const Outline& _other) const { return Combined(_other, ClipperLib::ctDifference); }
    Outline Within(const Outline& _other) const { return Combined(_other, ClipperLib::ctIntersection); }
    /// The area that a round pen of that width covers along the shape's line, closed or not.
    static Outline OfStroke(const Element& _shape, float _width);

    /// For the attribute "d".
    std::string ToPathData() const;

private:
    Outline Combined(const Outline& _other, ClipperLib::ClipType _operation) const;

    ClipperLib::Paths m_polygons;
};

/// Reads the attribute "transform"; the identity without one.
Matrix ReadTransform(const Element& _element);

} // namespace Kel::Pack
