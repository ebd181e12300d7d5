#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

namespace Kel {

/// The picture that the game fills, in pixels of the design resolution with the origin at the lower left, and the
/// interface camera that looks at it: its world has the origin at the centre and 100 pixels to the unit.
class Screen {
public:
    static constexpr Vec2 DESIGN_SIZE{720, 1280};
    /// The density that sizes were chosen for, and the one assumed without a display.
    static constexpr float BASE_DPI = 160;

    static Vec2 Size();
    static void SetSize(Vec2 _size);
    /// The size for a display of that many pixels: one side is the design's, the other at least that.
    static Vec2 FitDesign(Vec2 _pixels);
    static Event<>& Resized();
    /// Dots per inch of the display that shows the game.
    static float Dpi();
    static void SetDpi(float _dpi);
    static Rect Bounds() { return {{}, Size()}; }

    /// Half the height in world units.
    static float OrthographicSize() { return Size().y / 2 / PIXELS_PER_UNIT; }
    static Matrix WorldToScreen() { return Matrix::Place(Size() / 2, 0, {PIXELS_PER_UNIT, PIXELS_PER_UNIT}); }
    static Vec2 WorldToScreenPoint(Vec2 _world) { return WorldToScreen() * _world; }
    static Vec2 ScreenToWorldPoint(Vec2 _screen) { return (_screen - Size() / 2) / PIXELS_PER_UNIT; }
};

} // namespace Kel
