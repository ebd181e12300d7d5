/*
 * Raises m_Changed every real second for its listeners and keeps further timers by id, as
 * components on the same node. The public start methods each hand a Timer method to Start, which
 * finds or makes the timer and runs that method on it.
 */
#include "game/core/GlobalTimer.h"

namespace Kel {

KEL_COMPONENT(GlobalTimer)

void GlobalTimer::OnSetUp()
{
    // This timer is not in m_Timers, so no id can reach or restart it.
    GetNode().AddComponent<Timer>().StartRepeatForRealTime(1, {this, [this] { m_Changed.Raise(); }});
}

void GlobalTimer::RemoveListener(const Action& _listener)
{
    // Without an instance there are no listeners to remove.
    if (GlobalTimer* timer = Existing())
        timer->m_Changed.Remove(_listener);
}

Timer& GlobalTimer::GetTimer(const std::string& _id)
{
    // A reference into the map, so the assignment below stores the new component under its id.
    Ref<Timer>& timer = m_Timers[_id];
    if (!timer)
        timer = &GetNode().AddComponent<Timer>();
    return *timer;
}

Timer& GlobalTimer::StartRepeat(const std::string& _id, float _interval, Action _callback)
{
    return Start(_id, &Timer::StartRepeat, _interval, std::move(_callback));
}

Timer& GlobalTimer::StartRepeatForRealTime(const std::string& _id, float _interval, Action _callback)
{
    return Start(_id, &Timer::StartRepeatForRealTime, _interval, std::move(_callback));
}

Timer& GlobalTimer::StartOneshot(const std::string& _id, float _t, Action _callback)
{
    return Start(_id, &Timer::StartOneshot, _t, std::move(_callback));
}

Timer& GlobalTimer::StartOneshotForRealTime(const std::string& _id, float _t, Action _callback)
{
    return Start(_id, &Timer::StartOneshotForRealTime, _t, std::move(_callback));
}

Timer& GlobalTimer::Start(const std::string& _id, void (Timer::*_start)(float, Action), float _seconds,
                          Action _callback)
{
    // Starting a known id again reuses its Timer.
    Timer& timer = GetTimer(_id);
    (timer.*_start)(_seconds, std::move(_callback));
    return timer;
}

} // namespace Kel
