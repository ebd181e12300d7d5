#pragma once

#include "engine/core/Random.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Shakes its node, which carries the battle's cameras.
class CameraShaking : public OBJ {
public:
    static inline Ref<CameraShaking> Instance;

    /// A shake in progress is only ever lengthened.
    void Shake(float _duration);

private:
    void OnLoad(const Element&) override { Instance = this; }
    void OnUpdate() override;

    float m_shakeTime = 0;
    RandomStream m_jitter;
};

} // namespace Kel
