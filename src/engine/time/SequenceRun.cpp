/*
 * Drives a sequence as a stack of coroutine frames, the innermost last. Resume runs the top one
 * until a wait begins or the stack is empty, and Poll resumes it once that wait has ended. During
 * Resume, each co_await calls back into Enter or BeginWait.
 */
#include "engine/time/SequenceRun.h"

#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Timed.h"

namespace Kel {

SequenceRun::SequenceRun(Timed& _owner, Sequence _sequence)
    : m_owner(&_owner), m_ownerEpoch(_owner.SequenceEpoch()), m_root(std::move(_sequence))
{
    Enter(m_root.m_frame);
}

void SequenceRun::Resume()
{
    // A wait left over from before would end the loop at once.
    m_wait.reset();
    m_isExecuting = true;
    while (!m_wait && !m_frames.empty()) {
        const Sequence::Frame frame = m_frames.back();
        frame.resume();
        // A frame that awaits another sequence is not done: it stays below and goes on when that
        // one is popped.
        if (frame.done())
            m_frames.pop_back();
    }
    m_isExecuting = false;

    // An error that no awaiter caught surfaces here.
    if (m_frames.empty())
        Guarded([this] { m_root.await_resume(); });
}

void SequenceRun::Poll(bool _isEndOfFrame)
{
    if (m_isExecuting || !m_wait || (m_wait->m_kind == Wait::eKind::end_of_frame) != _isEndOfFrame || IsOver())
        return;
    try {
        if (!HasWaitEnded())
            return;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Stop();
        return;
    }
    Resume();
}

bool SequenceRun::IsOver() const
{
    if (m_isStopped || m_frames.empty() || !m_owner || m_owner->SequenceEpoch() != m_ownerEpoch)
        return true;
    // One dead object anywhere in the stack ends the whole run.
    return std::any_of(m_frames.begin(), m_frames.end(), [](Sequence::Frame _frame) {
        const Identity subject = _frame.promise().subject;
        return subject != Identity{} && !subject.IsAlive();
    });
}

void SequenceRun::Enter(Sequence::Frame _frame)
{
    _frame.promise().run = this;
    m_frames.push_back(_frame);
}

void SequenceRun::BeginWait(const Wait& _wait)
{
    m_wait = _wait;
    m_waitFrame = Clock::Frame();
    m_deadline = (_wait.m_kind == Wait::eKind::real_time ? Clock::RealTime() : Clock::Time()) + _wait.m_seconds;
}

bool SequenceRun::HasWaitEnded() const
{
    if (m_wait->m_kind == Wait::eKind::end_of_frame)
        return true;
    // Even zero seconds or a condition already met lasts until the next frame.
    if (Clock::Frame() == m_waitFrame)
        return false;

    switch (m_wait->m_kind) {
    case Wait::eKind::game_time:
        return Scheduler::IsDue(m_deadline, Clock::Time());
    case Wait::eKind::real_time:
        return Scheduler::IsDue(m_deadline, Clock::RealTime());
    case Wait::eKind::condition:
        return m_wait->m_test(m_wait->m_condition);
    default:
        return true;
    }
}

} // namespace Kel
