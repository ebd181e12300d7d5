#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Gives the camera on its node the size of the design resolution, whenever it is shown and when the window changes.
class CameraResolution : public OBJ {
public:
    static constexpr int RESOLUTION_WIDTH = static_cast<int>(Screen::DESIGN_SIZE.x);
    static constexpr int RESOLUTION_HEIGHT = static_cast<int>(Screen::DESIGN_SIZE.y);

    /// Fits the screen to the design resolution, and draws that many frames a second. Logic always runs at sixty.
    static void Init(int _frameRate);
    static float OrthographicSize() { return Screen::OrthographicSize(); }

private:
    void OnEnable() override;
    void Refresh() { m_camera->SetOrthographicSize(OrthographicSize()); }

    Child<Camera> m_camera{this, "."};
};

} // namespace Kel
