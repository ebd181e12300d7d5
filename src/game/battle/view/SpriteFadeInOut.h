#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// Fades its node in or out. A duration of 0 leaves it as it is.
class SpriteFadeInOut : public OBJ {
public:
    void StartIn(float _duration) { StartFade(0, 1, _duration); }
    void StartOut(float _duration) { StartFade(1, 0, _duration); }
    void SetAlpha(float _a) { GetNode().SetAlpha(_a); }

private:
    void StartFade(float _from, float _to, float _duration);
    Sequence ProcessFade(float _from, float _to, float _duration);
};

} // namespace Kel
