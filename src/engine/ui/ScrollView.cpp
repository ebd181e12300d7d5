/*
 * Scrolls one content node along a single axis, between 0 and the position from GetEndPosition.
 * Drags and wheel notches move the content directly and leave a velocity behind; OnUpdate measures
 * that velocity during a drag, and afterwards either springs the content back or lets it glide.
 * These moves go through MoveTo, which raises Scrolled, while SetContentPosition moves the content
 * silently.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Element.h"
#include "engine/time/Clock.h"

namespace Kel {

KEL_COMPONENT(ScrollView)

namespace {

/// Shares that are left after one step: of the speed, and of the distance beyond an end.
constexpr float GLIDE = 0.955f;
constexpr float SPRING = 0.78f;
/// The share of a drag that the content follows beyond an end.
constexpr float RESISTANCE = 0.35f;
constexpr float RESTING_SPEED = 12;
constexpr float RESTING_DISTANCE = 0.5f;
/// Glides about 120 pixels.
constexpr float SPEED_PER_NOTCH = 340;
constexpr float STEP_PER_NOTCH = 40;

} // namespace

void ScrollView::OnLoad(const Element& _element)
{
    Control::OnLoad(_element);
    m_axis = _element.GetChoice("direction", {"horizontal", "vertical"}, 1);
    GetNode().SetClipping(true);
}

void ScrollView::OnDisable()
{
    m_isDragging = false;
    StopMovement();
}

void ScrollView::SetContentPosition(float _position)
{
    IsVertical() ? m_content->SetPositionY(_position) : m_content->SetPositionX(_position);
}

float ScrollView::GetEndPosition() const
{
    // Content of 900 in a view of 600 ends at 300 when vertical and at -300 when horizontal.
    // Content that fits gives 0, which also turns off drag and wheel.
    const float excess = std::max(0.0f, m_content->GetSize()[m_axis] - GetNode().GetSize()[m_axis]);
    return IsVertical() ? excess : -excess;
}

float ScrollView::ClampToEnds(float _position) const
{
    const float end = GetEndPosition();
    // The end is negative for horizontal content, so the bounds are put in order first; std::clamp
    // needs the lower one before the upper.
    return std::clamp(_position, std::min(0.0f, end), std::max(0.0f, end));
}

void ScrollView::Reveal(const Node& _node)
{
    const Rect view = GetNode().GetRect();
    const Rect target = GetNode().GetWorldMatrix().Inverse().MapBounds(_node.GetWorldRect());
    // A target of 80 to 130 in a view of -100 to 100 sticks out by 30 at the far side and gives a
    // shift of -30. One that is wholly in view gives 0.
    const float shift =
        std::max(0.0f, view.min[m_axis] - target.min[m_axis]) - std::max(0.0f, target.max[m_axis] - view.max[m_axis]);
    StopMovement();
    MoveTo(ClampToEnds(GetContentPosition() + shift));
}

void ScrollView::MoveTo(float _position)
{
    if (_position == GetContentPosition())
        return;
    SetContentPosition(_position);
    Scrolled.Raise();
}

bool ScrollView::TakesDrag(Vec2 _movement) const
{
    // The movement along the axis must be at least half of that across it. For a vertical view
    // (10, 6) is taken and (10, 4) is not.
    return GetEndPosition() != 0 && std::abs(_movement[m_axis]) >= std::abs(_movement[1 - m_axis]) / 2;
}

void ScrollView::OnBeginDrag(Vec2 _point)
{
    m_isDragging = true;
    m_lastPosition = GetContentPosition();
    // Keeps the grabbed spot under the pointer, so the content doesn't jump when the drag begins.
    m_grabOffset = m_lastPosition - ToLocal(_point)[m_axis];
    StopMovement();
}

void ScrollView::OnDrag(Vec2 _point)
{
    if (!m_isDragging)
        return;
    const float wanted = m_grabOffset + ToLocal(_point)[m_axis];
    // Within the ends both values are equal and the content follows exactly. With the end at 300
    // and 400 wanted, it goes to 300 + 0.35 * 100 = 335.
    MoveTo(Lerp(ClampToEnds(wanted), wanted, RESISTANCE));
}

void ScrollView::OnEndDrag()
{
    m_isDragging = false;
}

bool ScrollView::OnWheel(float _notches)
{
    if (GetEndPosition() == 0)
        return false;
    const float forward = IsVertical() ? -_notches : _notches;
    // Notches in the direction of movement add up, while a notch against it first drops the old
    // speed and so turns the content at once.
    m_velocity = (m_velocity * forward > 0 ? m_velocity : 0) + forward * SPEED_PER_NOTCH;
    MoveTo(ClampToEnds(GetContentPosition() + forward * STEP_PER_NOTCH));
    return true;
}

void ScrollView::OnUpdate()
{
    const float position = GetContentPosition();
    if (m_isDragging) {
        // Blends 40 percent of this step's speed into the old one, which evens out jerky pointer
        // input. OnEndDrag leaves the result in place, and the glide starts from it.
        m_velocity = Lerp(m_velocity, (position - std::exchange(m_lastPosition, position)) / Clock::STEP, 0.4f);
        return;
    }

    if (const float beyond = position - ClampToEnds(position); beyond != 0) {
        // Replaces the speed of a fling, so the content turns back instead of running on. The move
        // below uses the distance, not this value.
        m_velocity = -beyond * (1 - SPRING) / Clock::STEP;
        // A share of the distance never reaches zero, so the last half pixel is closed in one go.
        const bool isBack = std::abs(beyond) < RESTING_DISTANCE;
        MoveTo(isBack ? ClampToEnds(position) : position - beyond * (1 - SPRING));
        if (isBack)
            StopMovement();
    } else if (std::abs(m_velocity) > RESTING_SPEED) {
        MoveTo(ClampToEnds(position + m_velocity * Clock::STEP));
        m_velocity *= GLIDE;
    } else {
        StopMovement();
    }
}

} // namespace Kel
