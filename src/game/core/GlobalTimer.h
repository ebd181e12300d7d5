#pragma once

#include "game/core/Singleton.h"
#include "game/core/Timer.h"

namespace Kel {

/// The tick of every real second, and timers that are known by name and outlive scenes.
class GlobalTimer : public Singleton<GlobalTimer> {
public:
    /// Adding a listener again moves it to the end.
    void AddListener(Action _listener) { m_Changed.Add(std::move(_listener)); }
    static void RemoveListener(const Action& _listener);

    /// Made on first use.
    Timer& GetTimer(const std::string& _id);
    Timer& StartRepeat(const std::string& _id, float _interval, Action _callback);
    Timer& StartRepeatForRealTime(const std::string& _id, float _interval, Action _callback);
    Timer& StartOneshot(const std::string& _id, float _t, Action _callback);
    Timer& StartOneshotForRealTime(const std::string& _id, float _t, Action _callback);

private:
    void OnSetUp() override;
    Timer& Start(const std::string& _id, void (Timer::*_start)(float, Action), float _seconds, Action _callback);

    std::map<std::string, Ref<Timer>> m_Timers;
    Event<> m_Changed;
};

} // namespace Kel
