/*
 * Each starter hands Process a wait, in game or real seconds, and a flag for repeating. Every
 * start is a sequence of its own, so several run side by side until Stop.
 */
#include "game/core/Timer.h"

namespace Kel {

KEL_COMPONENT(Timer)

void Timer::StartRepeat(float _interval, Action _callback)
{
    StartSequence(Process(Wait::Seconds(_interval), true, std::move(_callback)));
}

void Timer::StartRepeatForRealTime(float _interval, Action _callback)
{
    StartSequence(Process(Wait::RealSeconds(_interval), true, std::move(_callback)));
}

void Timer::StartOneshot(float _t, Action _callback)
{
    StartSequence(Process(Wait::Seconds(_t), false, std::move(_callback)));
}

void Timer::StartOneshotForRealTime(float _t, Action _callback)
{
    StartSequence(Process(Wait::RealSeconds(_t), false, std::move(_callback)));
}

Sequence Timer::Process(Wait _wait, bool _isRepeating, Action _callback)
{
    // The wait comes before the call, so a repeating timer also makes its first call only after a
    // full interval.
    do {
        co_await _wait;
        Guarded(_callback);
    } while (_isRepeating);
}

} // namespace Kel
