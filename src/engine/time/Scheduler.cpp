#include "engine/time/Scheduler.h"

#include "engine/time/Clock.h"
#include "engine/time/SequenceRun.h"

namespace Kel {

namespace {

struct DelayedCall {
    /// Empty once the call was made or cancelled.
    Ref<Timed> owner;
    Action call;
    double due = 0;
    std::optional<float> interval;
};

std::vector<std::unique_ptr<SequenceRun>> runs;
std::vector<DelayedCall> calls;

// Both lists grow while they are walked, hence the indices. What is added waits for the next walk.

void MakeDueCalls()
{
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& delayed = calls[i];
        if (!delayed.owner || !Scheduler::IsDue(delayed.due, Clock::Time()))
            continue;
        if (delayed.interval)
            delayed.due = std::max(delayed.due + *delayed.interval, Clock::Time());
        else
            delayed.owner = nullptr;
        Guarded(delayed.call);
    }
    std::erase_if(calls, [](const DelayedCall& _delayed) { return !_delayed.owner; });
}

void PollRuns(bool _isEndOfFrame)
{
    for (size_t i = 0, count = runs.size(); i < count; ++i)
        runs[i]->Poll(_isEndOfFrame);
}

} // namespace

SequenceHandle Scheduler::Start(Timed& _owner, Sequence _sequence)
{
    SequenceRun* run = runs.emplace_back(std::make_unique<SequenceRun>(_owner, std::move(_sequence))).get();
    const SequenceHandle handle(run);
    run->Resume();
    return handle;
}

void Scheduler::AddCall(Timed& _owner, Action _call, float _delay, std::optional<float> _interval)
{
    calls.push_back({&_owner, std::move(_call), Clock::Time() + _delay, _interval});
}

bool Scheduler::HasCall(const Timed& _owner, const Action& _call)
{
    return std::any_of(calls.begin(), calls.end(), [&](const DelayedCall& _delayed) {
        return _delayed.owner.Get() == &_owner && _delayed.call == _call;
    });
}

void Scheduler::CancelCalls(const Timed& _owner, const Action* _call)
{
    for (DelayedCall& delayed : calls)
        if (delayed.owner.Get() == &_owner && (!_call || delayed.call == *_call))
            delayed.owner = nullptr;
}

void Scheduler::Update()
{
    MakeDueCalls();
    PollRuns(false);
}

void Scheduler::EndFrame()
{
    PollRuns(true);

    // Freeing a run destroys its locals, which may start other runs: take them out of the list first.
    std::vector<std::unique_ptr<SequenceRun>> over;
    for (std::unique_ptr<SequenceRun>& run : runs)
        if (!run->IsExecuting() && run->IsOver())
            over.push_back(std::move(run));
    std::erase(runs, nullptr);
}

void Scheduler::Clear()
{
    std::exchange(runs, {}).clear();
    calls.clear();
}

} // namespace Kel
