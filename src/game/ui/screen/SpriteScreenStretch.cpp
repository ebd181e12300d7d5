/*
 * Measures the camera's view between two opposite screen corners and scales the sprite to that
 * size, at the start and on each resize.
 */
#include "game/ui/screen/SpriteScreenStretch.h"

#include "engine/scene/Screen.h"

namespace Kel {

KEL_COMPONENT(SpriteScreenStretch)

void SpriteScreenStretch::OnStart()
{
    Refresh();
    Screen::Resized().Add({this, &SpriteScreenStretch::Refresh});
}

void SpriteScreenStretch::Refresh()
{
    const Camera* above = GetNode().GetComponentInParent<Camera>();
    // Without a camera above, at least one must be active for at(0) to find.
    const Camera& camera = above ? *above : *Camera::Active().at(0);
    const Vec2 low = camera.ScreenToWorldPoint({}) * PIXELS_PER_UNIT;
    const Vec2 high = camera.ScreenToWorldPoint(Screen::Size()) * PIXELS_PER_UNIT;

    const Vec2 spriteSize = m_spriteRenderer->GetSprite().Size();
    // A view from -100.3 to 100.3 counts as 101 + 100 = 201, so a sprite 50 wide is scaled by
    // 4.02.
    GetNode().SetScale(
        {(std::ceil(high.x) - std::rint(low.x)) / spriteSize.x, (std::ceil(high.y) - std::rint(low.y)) / spriteSize.y});
}

} // namespace Kel
