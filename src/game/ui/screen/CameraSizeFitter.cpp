/*
 * Works out the zoom on every update from the size stored at creation, so it never builds up.
 */
#include "game/ui/screen/CameraSizeFitter.h"

#include "engine/scene/Screen.h"

namespace Kel {

KEL_COMPONENT(CameraSizeFitter)

void CameraSizeFitter::OnUpdate()
{
    // A 4:3 screen gives 1.5 * 0.75 = 1.125; 16:9 gives about 0.84, which the max below raises to
    // 1.
    const float narrowness = REF_WIDTH / REF_HEIGHT * Screen::Size().y / Screen::Size().x;
    m_worldCamera->SetOrthographicSize(m_orgCameraOrthoSize * std::max(1.0f, narrowness));
}

} // namespace Kel
