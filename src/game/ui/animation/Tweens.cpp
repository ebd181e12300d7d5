/*
 * Drives scale, height, opacity and rotation frame by frame. Pulse::OnUpdate turns its clock into
 * a share of the period and passes it to the derived Apply, which sets one property of the node.
 * AnimRotate has no clock and adds to the node's present rotation, while AnimScaleUpDown runs as a
 * sequence that Play starts.
 */
#include "game/ui/animation/Tweens.h"

#include "engine/core/Element.h"
#include "game/core/Math.h"

namespace Kel {

KEL_COMPONENT(AnimScale)
KEL_COMPONENT(AnimBounding)
KEL_COMPONENT(AlphaChanger)
KEL_COMPONENT(UIAlphaChanger)
KEL_COMPONENT(AnimRotate)
KEL_COMPONENT(AnimScaleUpDown)

void Pulse::OnLoad(const Element& _element)
{
    m_min = _element.GetFloat("min", m_min);
    m_max = _element.GetFloat("max", m_max);
    m_duration = _element.GetFloat("seconds", m_duration);
    m_unscaledTime = _element.GetBool("unscaled");
    // OnUpdate divides by the duration, so zero must not get past loading.
    if (m_duration <= 0)
        _element.Fail("expected seconds above 0");
}

float Pulse::Swell(float _share) const
{
    // Half a sine wave: with 1 and 1.1, a share of 0 gives 1, 0.5 gives 1.1, and 1 gives 1 again.
    return Lerp(m_min, m_max, Math::Sin(_share * PI));
}

void Pulse::OnUpdate()
{
    Apply(m_time / m_duration);
    m_time += m_unscaledTime ? DELTA_TIME : FRAME_DELTA_TIME_FOR_SCALE();
    // The excess is dropped, not carried over, so each round begins at a share of exactly 0.
    if (m_time > m_duration)
        m_time = 0;
}

void AnimScale::OnLoad(const Element& _element)
{
    // Set before the base loads, because Pulse::OnLoad takes the present values as its defaults.
    m_min = 1;
    m_max = 1.1f;
    Pulse::OnLoad(_element);
}

void AnimBounding::OnLoad(const Element& _element)
{
    Pulse::OnLoad(_element);
    m_length = _element.GetFloat("length", m_length);
    // Read once: Apply later overwrites any other change to the height.
    m_restY = GetNode().GetPosition().y;
}

void AnimBounding::Apply(float _share)
{
    // A whole sine wave, so a length of 10 gives +10 at a share of 0.25 and -10 at 0.75.
    GetNode().SetPositionY(m_restY + m_length * Math::Sin(_share * 2 * PI));
}

void UIAlphaChanger::OnEnable()
{
    m_time = 0;
    SetAlpha(0);
}

void AnimRotate::OnLoad(const Element& _element)
{
    Clockwise = _element.GetBool("clockwise", true);
    AnglePerSec = _element.GetInt("degrees");
    m_unscaledTime = _element.GetBool("unscaled");
}

void AnimRotate::OnUpdate()
{
    const float turn =
        TimeScale * static_cast<float>(AnglePerSec) * (m_unscaledTime ? DELTA_TIME : FRAME_DELTA_TIME_FOR_SCALE());
    // fmod keeps the sign, so the angle stays between -360 and 360: 350 and a turn of 20 give 10.
    GetNode().SetRotation(std::fmod(GetNode().GetRotation() + (Clockwise ? -turn : turn), 360.0f));
}

void AnimScaleUpDown::OnLoad(const Element& _element)
{
    m_minScale = _element.GetFloat("min", m_minScale);
    m_maxScale = _element.GetFloat("max", m_maxScale);
    m_duration = _element.GetFloat("seconds", m_duration);
}

void AnimScaleUpDown::Play()
{
    // A second Play starts over; otherwise two sequences would set the scale in turn.
    StopAllSequences();
    StartSequence(ProcessPlay());
}

Sequence AnimScaleUpDown::ProcessPlay()
{
    for (float t = 0; t < m_duration; t += FRAME_DELTA_TIME_FOR_SCALE()) {
        GetNode().SetScale(Lerp(m_minScale, m_maxScale, Math::Sin(t / m_duration * PI)));
        co_await Wait::Frame();
    }
    // The loop ends before the sine is back at 0, so the exact scale is set here. With a duration
    // of 0 the loop is skipped, and nothing is divided by it.
    GetNode().SetScale(m_minScale);
}

} // namespace Kel
