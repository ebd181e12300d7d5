/*
 * Keeps the screen size in the root node's rectangle, so both are one value, and raises an event
 * only when it really changes.
 */
#include "engine/scene/Screen.h"

#include "engine/scene/Scene.h"

namespace Kel {

namespace {

float dpi = Screen::BASE_DPI;

} // namespace

Vec2 Screen::Size()
{
    return Scene::Root().GetSizeDelta();
}

void Screen::SetSize(Vec2 _size)
{
    if (_size == Size())
        return;
    Scene::Root().SetSize(_size);
    Resized().Raise();
}

Vec2 Screen::FitDesign(Vec2 _pixels)
{
    // The larger ratio wins: 1080 by 2400 gives max(0.667, 0.533), hence 720 by 1600.
    const Vec2 size = _pixels * std::max(DESIGN_SIZE.x / _pixels.x, DESIGN_SIZE.y / _pixels.y);
    return {std::rint(size.x), std::rint(size.y)};
}

float Screen::Dpi()
{
    return dpi;
}

void Screen::SetDpi(float _dpi)
{
    dpi = _dpi;
}

Event<>& Screen::Resized()
{
    static Event<> event;
    return event;
}

} // namespace Kel
