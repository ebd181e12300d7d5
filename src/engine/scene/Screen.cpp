#include "engine/scene/Screen.h"

#include "engine/scene/Scene.h"

namespace Kel {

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

Event<>& Screen::Resized()
{
    static Event<> event;
    return event;
}

} // namespace Kel
