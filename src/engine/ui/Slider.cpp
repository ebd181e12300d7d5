/*
 * Holds a number within a range and shows it as a fill amount and a knob position. Presses and
 * drags are turned into a value by OnDrag and go through SetValue, which raises Changed; loading
 * and SetRange use the silent path.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Element.h"
#include "engine/ui/Image.h"

namespace Kel {

KEL_COMPONENT(Slider)

void Slider::OnLoad(const Element& _element)
{
    Control::OnLoad(_element);
    m_isWhole = _element.GetBool("whole");
    m_value = _element.GetFloat("value");
    // The raw value is stored first, because SetRange clamps it and places the fill and the knob.
    SetRange(_element.GetFloat("min"), _element.GetFloat("max", 1));
}

void Slider::SetValue(float _value)
{
    const float before = m_value;
    SetValueWithoutNotify(_value);
    if (m_value != before)
        Changed.Raise(m_value);
}

void Slider::SetValueWithoutNotify(float _value)
{
    m_value = std::clamp(m_isWhole ? std::round(_value) : _value, m_min, m_max);
    // In a range of 0 to 10, a value of 4 gives 0.4. A range without width counts as full, which
    // avoids dividing by zero.
    const float share = m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 1;
    m_fill->SetFillAmount(share);
    m_knob->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::SetRange(float _min, float _max)
{
    m_min = _min;
    // An upper end below the lower one is raised to it, as std::clamp needs ordered bounds.
    m_max = std::max(_min, _max);
    SetValueWithoutNotify(m_value);
}

void Slider::OnDrag(Vec2 _point)
{
    const Rect track = GetNode().GetRect();
    // A pointer outside the track gives a share below 0 or above 1, which SetValue clamps to the
    // ends.
    if (IsInteractable() && !track.IsEmpty())
        SetValue(Lerp(m_min, m_max, (ToLocal(_point).x - track.min.x) / track.Width()));
}

} // namespace Kel
