#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// Calls back after a delay or at an interval, in game time or real time. Starting never stops an earlier start, and
/// missed periods are not made up.
class Timer : public OBJ {
public:
    void StartRepeat(float _interval, Action _callback);
    void StartRepeatForRealTime(float _interval, Action _callback);
    void StartOneshot(float _t, Action _callback);
    void StartOneshotForRealTime(float _t, Action _callback);
    void Stop() { StopAllSequences(); }

private:
    Sequence Process(Wait _wait, bool _isRepeating, Action _callback);
};

} // namespace Kel
