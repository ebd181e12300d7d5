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
    /// Drawn over every dialog by design, as a notice or a busy sign is: <canvas overlay="true">.
    bool IsOverlay() const { return m_isOverlay; }

protected:
    void OnLoad(const Element& _element) override;

private:
    bool m_isOverlay = false;
};

} // namespace Kel
