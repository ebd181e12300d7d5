/*
 * Keeps the enabled cameras in one list sorted by depth, and maps world units to screen pixels
 * around the camera's node. The enable and disable hooks maintain the list.
 */
#include "engine/scene/Camera.h"

#include "engine/core/Element.h"
#include "engine/scene/Screen.h"

namespace Kel {

KEL_ELEMENT("camera", Camera)

namespace {

std::vector<Camera*> activeCameras;

} // namespace

float Camera::GetOrthographicSize() const
{
    return m_orthographicSize > 0 ? m_orthographicSize : Screen::OrthographicSize();
}

Matrix Camera::WorldToScreen() const
{
    // With a screen 640 high and a size of 3.2, a unit is 640 / 2 / 3.2 = 100 pixels.
    const float pixelsPerUnit = Screen::Size().y / 2 / GetOrthographicSize();
    const Vec2 origin = Screen::Size() / 2 - GetNode().GetWorldPosition() * pixelsPerUnit;
    return Matrix::Place(origin, 0, {pixelsPerUnit, pixelsPerUnit});
}

// This is the live list: enabling or disabling a camera while iterating over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::Active()
{
    return activeCameras;
}

void Camera::OnLoad(const Element& _element)
{
    m_layers = _element.GetWords("layers");
    m_depth = _element.GetInt("depth");
}

void Camera::OnEnable()
{
    // The strict comparison puts a camera behind those of equal depth, so they stay in the order
    // of enabling.
    const auto isAbove = [this](const Camera* _other) { return _other->m_depth > m_depth; };
    activeCameras.insert(std::find_if(activeCameras.begin(), activeCameras.end(), isAbove), this);
}

void Camera::OnDisable()
{
    std::erase(activeCameras, this);
}

} // namespace Kel
