#include "game/battle/view/CameraShaking.h"

namespace Kel {

KEL_COMPONENT(CameraShaking)

void CameraShaking::Shake(float _duration)
{
    m_shakeTime = std::max(m_shakeTime, _duration);
    SetUpdating(true);
}

void CameraShaking::OnUpdate()
{
    constexpr float REACH = 0.1f;
    // Between shakes the cameras stand still, and nothing needs to run each frame.
    if (m_shakeTime <= 0) {
        SetUpdating(false);
        return;
    }
    if (FRAME_DELTA_TIME_FOR_SCALE() == 0)
        return;
    m_shakeTime -= FRAME_DELTA_TIME_FOR_SCALE();
    GetNode().SetPosition(m_shakeTime > 0 ? Vec2{m_jitter.Range(-REACH, REACH), m_jitter.Range(-REACH, REACH)}
                                          : Vec2{});
}

} // namespace Kel
