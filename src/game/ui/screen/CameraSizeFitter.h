#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Child.h"

namespace Kel {

/// Zooms the camera on its node out on screens narrower than 3:2, so that the same width of the world stays in view.
class CameraSizeFitter : public Component {
public:
    static constexpr float REF_WIDTH = 960;
    static constexpr float REF_HEIGHT = 640;

private:
    void OnCreate() override { m_orgCameraOrthoSize = m_worldCamera->GetOrthographicSize(); }
    void OnUpdate() override;

    Child<Camera> m_worldCamera{this, "."};
    float m_orgCameraOrthoSize = 0;
};

} // namespace Kel
