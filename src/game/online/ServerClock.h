#pragma once

#include "game/core/DateTime.h"

#include <optional>

namespace Kel {

/// The server's time, which every limit and timer of the rules follows. It runs on from the last reading, so setting
/// the device's clock changes nothing. Before the first reading it is the device's.
class ServerClock {
public:
    /// With the service inside the game the clock is the device's. Once that was found set back, the service names the
    /// latest time that the wrong clock gave.
    static void Synchronize(DateTime _reading, std::optional<DateTime> _wrongUntil = std::nullopt);

    static DateTime UtcTime();
    /// A game day begins at 00:00 UTC.
    static DateTime Today() { return UtcTime().Date(); }
    /// Whole seconds.
    static int64_t GetSecondsSince(int64_t _ticks) { return (UtcTime().Ticks - _ticks) / DateTime::TICKS_PER_SECOND; }

    /// A stamp ahead of a clock that was found set back was made by the wrong clock, and counts as made now: what it
    /// marks as done today stays done until the next midnight, without waiting for the wrong date to come round.
    static int64_t Correct(int64_t _ticks);
    /// Where a span of time away may begin: no earlier than what the wrong clock had already passed, so that setting
    /// the clock back and forth pays no span twice.
    static int64_t GetAwaySince(int64_t _ticks);
};

} // namespace Kel
