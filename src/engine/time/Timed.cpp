/*
 * Passes sequences and delayed calls to the Scheduler with this object as their owner, and keeps
 * no list of its own.
 */
#include "engine/time/Timed.h"

#include "engine/time/Scheduler.h"

namespace Kel {

SequenceHandle Timed::StartSequence(Sequence _sequence)
{
    // An owner that refuses yields an empty handle, and the scheduler never sees the sequence.
    return CanRunSequences() ? Scheduler::Start(*this, std::move(_sequence)) : SequenceHandle{};
}

void Timed::Invoke(Action _call, float _delay)
{
    Scheduler::AddCall(*this, std::move(_call), _delay, std::nullopt);
}

void Timed::InvokeRepeating(Action _call, float _delay, float _interval)
{
    Scheduler::AddCall(*this, std::move(_call), _delay, _interval);
}

bool Timed::IsInvoking(const Action& _call) const
{
    return Scheduler::HasCall(*this, _call);
}

void Timed::CancelInvoke(const Action& _call)
{
    Scheduler::CancelCalls(*this, &_call);
}

void Timed::CancelInvoke()
{
    Scheduler::CancelCalls(*this, nullptr);
}

} // namespace Kel
