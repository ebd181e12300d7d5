#pragma once

#include "engine/scene/SortingGroup.h"

namespace Kel {

/// A sorting group of the interface, which is drawn over every camera's picture and receives touches. Inside it
/// positions and sizes are pixels.
///
///     <canvas order="10">
class Canvas : public SortingGroup {
public:
    static constexpr std::string_view LAYER = "UI";

    Canvas() { SetLayer(std::string(LAYER)); }

    /// How long a pixel of art is in a node's space: 1 inside a canvas, a hundredth in the world.
    static float UnitsPerPixel(const Node& _node);

protected:
    void OnLoad(const Element& _element) override;
};

} // namespace Kel
