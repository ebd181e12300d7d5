#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Scales the sprite on its node over the whole view of the camera above it, or else of the first camera.
class SpriteScreenStretch : public OBJ {
public:
    void Refresh();

private:
    void OnStart() override;

    Child<SpriteRenderer> m_spriteRenderer{this, "."};
};

} // namespace Kel
