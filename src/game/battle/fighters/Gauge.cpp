/*
 * Moves two stacked images: the fill tweens to its new amount in 0.1 seconds, while the trail
 * waits and then shrinks at a steady pace until it meets the fill.
 */
#include "game/battle/fighters/Gauge.h"

namespace Kel {

KEL_COMPONENT(Gauge)

namespace {

constexpr float FILL_SECONDS = 0.1f;
constexpr float TRAIL_DELAY = 0.15f;
/// In world units of width a second, so that a long bar drains no faster to the eye than a short one.
constexpr float TRAIL_SPEED = 0.5f;

} // namespace

void Gauge::SetFill(float _amount)
{
    StopAllSequences();
    m_Fill->SetFillAmount(_amount);
    m_Empty->SetFillAmount(_amount);
}

void Gauge::StartAnimFill(float _amount, Action _onFinish)
{
    m_FillSequence.Stop();
    if (!IsActive())
        SetFill(_amount);
    // The clamp lets 1.2 count as already reached on a full bar, so no tween starts.
    if (m_Fill->GetFillAmount() == std::clamp(_amount, 0.0f, 1.0f))
        return _onFinish();

    m_FillSequence = StartSequence(ProcessFill(_amount, std::move(_onFinish)));
    // A trail under way is kept, since it reads the fill anew each frame and so follows later hits
    // too.
    if (!m_EmptySequence)
        m_EmptySequence = StartSequence(ProcessFillEmpty());
}

Sequence Gauge::ProcessFill(float _amount, Action _onFinish)
{
    const float from = m_Fill->GetFillAmount();
    co_await Tween(FILL_SECONDS, [&](float _share) { m_Fill->SetFillAmount(Lerp(from, _amount, _share)); });
    _onFinish();
}

Sequence Gauge::ProcessFillEmpty()
{
    co_await Wait::Seconds(TRAIL_DELAY);
    const float width = m_Empty->GetNode().GetWorldRect().Width();
    // A bar 2 units wide loses 0.5 / 2 = 0.25 of its fill a second.
    const float share = width > 0 ? TRAIL_SPEED / width : 1;
    while (m_Fill->GetFillAmount() > 0 && m_Fill->GetFillAmount() < m_Empty->GetFillAmount()) {
        m_Empty->SetFillAmount(m_Empty->GetFillAmount() - share * FRAME_DELTA_TIME_FOR_SCALE());
        co_await Wait::Frame();
    }
    m_Empty->SetFillAmount(m_Fill->GetFillAmount());
}

} // namespace Kel
