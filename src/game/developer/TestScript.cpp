/*
 * Moves and resizes the background camera on each update while input is pressed, so changed values
 * show at once.
 */
#include "game/developer/TestScript.h"

#include "engine/scene/Screen.h"
#include "engine/ui/Input.h"

namespace Kel {

KEL_COMPONENT(TestScript)

void TestScript::OnUpdate()
{
    if (Input::IsPressed())
        ReposCameraGroup(OffsetY);
}

void TestScript::ReposCameraGroup(float _offsetY)
{
    const float uiSize = Screen::OrthographicSize();
    // Dividing zooms in: a size of 11 with Zoom 1.1 becomes 10.
    m_bgCamera->SetOrthographicSize(uiSize / Zoom);
    m_bgCamera->GetNode().SetPositionY(-m_TransformLine->GetWorldPosition().y / Zoom - _offsetY - uiSize);
}

} // namespace Kel
