/*
 * Tests at the end of each frame whether the sprite's bounds overlap the screen through an active
 * camera that draws its layer.
 */
#include "game/developer/VisibleChecker.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SortingGroup.h"

namespace Kel {

KEL_COMPONENT(VisibleChecker)

bool VisibleChecker::IsSeen() const
{
    // The layer comes from the sorting group, so a sprite without one counts as unseen.
    const SortingGroup* group = GetNode().GetComponentInParent<SortingGroup>();
    if (!group || !m_renderer->IsEnabled() || !m_renderer->GetSprite())
        return false;

    // Brings the sprite's bounds from pixels to world units.
    const Matrix toWorld = GetNode().GetWorldMatrix().Scaled(1 / PIXELS_PER_UNIT);
    return std::any_of(Camera::Active().begin(), Camera::Active().end(), [&](const Camera* _camera) {
        const std::vector<std::string>& layers = _camera->GetLayers();
        const Rect onScreen = (_camera->WorldToScreen() * toWorld).MapBounds(m_renderer->GetSprite().Bounds());
        return std::count(layers.begin(), layers.end(), group->GetLayer()) > 0 &&
               !onScreen.Intersection(Screen::Bounds()).IsEmpty();
    });
}

} // namespace Kel
