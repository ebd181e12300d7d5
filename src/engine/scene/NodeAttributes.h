#pragma once

#include "engine/core/Element.h"
#include "engine/scene/Node.h"

namespace Kel {

/// Applies the attributes that every tag takes: place, size, transform and appearance.
void ApplyNodeAttributes(Node& _node, const Element& _element);

/// Reads "all", "vertical horizontal" or "top right bottom left".
Insets ReadInsets(const Element& _element, std::string_view _name);

/// Reads a place in a rectangle, "center", "left", "top-right" and so on, as shares of its size.
Vec2 ReadPlace(const Element& _element, std::string_view _name, Vec2 _default);

} // namespace Kel
