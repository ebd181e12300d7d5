#pragma once

#include "engine/time/Timed.h"

#include <optional>

namespace Kel {

/// Holds every running sequence and delayed call, and steps them in the order in which they were started.
class Scheduler {
public:
    static SequenceHandle Start(Timed& _owner, Sequence _sequence);

    static void AddCall(Timed& _owner, Action _call, float _delay, std::optional<float> _interval);
    static bool HasCall(const Timed& _owner, const Action& _call);
    /// Null cancels all calls of the owner.
    static void CancelCalls(const Timed& _owner, const Action* _call);

    /// Makes the calls that are due and resumes the sequences whose wait has ended.
    static void Update();
    /// Resumes those that wait for the frame's end, and frees what is over.
    static void EndFrame();
    static void Clear();

    /// Compares with room for rounding, so that one second is sixty frames and not sixty-one.
    static bool IsDue(double _deadline, double _now) { return _now + 1e-4 >= _deadline; }
};

} // namespace Kel
