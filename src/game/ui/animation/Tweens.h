#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// The base of the endless tweens, which layouts set up and which need no code: a clock that goes round "seconds" by a
/// fixed step a frame, in game time unless unscaled="true".
class Pulse : public OBJ {
protected:
    void OnLoad(const Element& _element) override;
    /// From "min" to "max" and back in each period.
    float Swell(float _share) const;

    float m_min = 0;
    float m_max = 1;
    float m_time = 0;

private:
    void OnUpdate() final;
    virtual void Apply(float _share) = 0;

    float m_duration = 1;
    bool m_unscaledTime = false;
};

class AnimScale : public Pulse {
    void OnLoad(const Element& _element) override;
    void Apply(float _share) override { GetNode().SetScale(Swell(_share)); }
};

/// Bobs up and down by "length".
class AnimBounding : public Pulse {
    void OnLoad(const Element& _element) override;
    void Apply(float _share) override;

    float m_length = 1;
    float m_restY = 0;
};

/// Pulses the opacity of its node and all below it.
class AlphaChanger : public Pulse {
public:
    void SetAlpha(float _a) { GetNode().SetAlpha(_a); }

private:
    void Apply(float _share) override { SetAlpha(Swell(_share)); }
};

/// The same, but it starts from nothing each time it is shown.
class UIAlphaChanger : public AlphaChanger {
    void OnEnable() override;
};

/// Turns by "degrees" a second.
class AnimRotate : public OBJ {
public:
    bool Clockwise = true;
    int AnglePerSec = 0;
    float TimeScale = 1;

private:
    void OnLoad(const Element& _element) override;
    void OnUpdate() override;

    bool m_unscaledTime = false;
};

/// Swells once from "min" to "max" and back, in "seconds".
class AnimScaleUpDown : public OBJ {
public:
    void Play();

private:
    void OnLoad(const Element& _element) override;
    Sequence ProcessPlay();

    float m_minScale = 1;
    float m_maxScale = 1.5f;
    float m_duration = 0.1f;
};

} // namespace Kel
