#include "game/battle/view/CameraShaking.h"

namespace Kel {

KEL_COMPONENT(CameraShaking)

void CameraShaking::OnUpdate()
{
    constexpr float REACH = 0.1f;
    if (m_shakeTime <= 0 || FRAME_DELTA_TIME_FOR_SCALE() == 0)
        return;
    m_shakeTime -= FRAME_DELTA_TIME_FOR_SCALE();
    GetNode().SetPosition(m_shakeTime > 0 ? Vec2{m_jitter.Range(-REACH, REACH), m_jitter.Range(-REACH, REACH)}
                                          : Vec2{});
}

} // namespace Kel
