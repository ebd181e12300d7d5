#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Child.h"

namespace Kel {

/// For trying a framing out: while the pointer is down, places the camera "Background" against the node "Line".
class TestScript : public Component {
public:
    float Zoom = 1.1f;
    float OffsetY = 0;

    void ReposCameraGroup(float _offsetY);

private:
    void OnUpdate() override;

    Child<Camera> m_bgCamera{this, "Background"};
    Child<Node> m_TransformLine{this, "Line"};
};

} // namespace Kel
