/*
 * Sets up the screen size and draw rate once through Init, and refreshes the camera on enabling
 * and on each resize.
 */
#include "game/ui/screen/CameraResolution.h"

#include "engine/device/Platform.h"

namespace Kel {

KEL_COMPONENT(CameraResolution)

void CameraResolution::Init(int _frameRate)
{
    Screen::SetSize(Screen::FitDesign(Screen::Size()));
    // The clamp keeps the divisor above zero. The division is whole: with a target of 60, 30 gives
    // 2, but 45 gives 1, the full rate.
    Platform::SetDrawInterval(TARGET_FRAME_RATE / std::clamp(_frameRate, 1, TARGET_FRAME_RATE));
}

void CameraResolution::OnEnable()
{
    Refresh();
    Screen::Resized().Add({this, &CameraResolution::Refresh});
}

} // namespace Kel
