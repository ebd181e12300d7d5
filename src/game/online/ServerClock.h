#pragma once

#include "game/core/DateTime.h"

#include <optional>

namespace Kel {

/// The server's time, which every limit and timer of the rules follows. It runs on from the last reading, so setting
/// the device's clock changes nothing. Before the first reading it is the device's.
class ServerClock {
public:
    /// With the service inside the game the clock is the device's. Once that was found set back, the service names the
    /// latest time that the wrong clock gave, and when it found the clock wrong (the reading, when it does not say).
    static void Synchronize(DateTime _reading, std::optional<DateTime> _wrongUntil = std::nullopt,
                            std::optional<DateTime> _wrongFoundAt = std::nullopt);
    /// False until the first reading.
    static bool IsRead();

    static DateTime UtcTime();
    /// A game day begins at 00:00 UTC.
    static DateTime Today() { return UtcTime().Date(); }
    /// The time at that moment of the real clock (Clock::RealTime).
    static DateTime UtcTimeAt(double _realTime);

    /// Whole seconds from a stamp of the game's to now, the stamp taken as Correct takes it.
    static int64_t GetSecondsSince(int64_t _ticks)
    {
        return (UtcTime().Ticks - Correct(_ticks)) / DateTime::TICKS_PER_SECOND;
    }
    /// Whole game days from the date of a stamp of the game's, taken as corrected, to today.
    static int64_t GetDaysSince(int64_t _ticks);
    /// Whole seconds until a time that the server named, as the end of an event.
    static int64_t GetSecondsUntil(DateTime _time)
    {
        return (_time.Ticks - UtcTime().Ticks) / DateTime::TICKS_PER_SECOND;
    }

    /// A stamp ahead of a clock that was found set back was made by the wrong clock, and counts as made when that was
    /// found: what it marks as done that day stays done until the next midnight, and what it starts runs from then,
    /// without waiting for the wrong date to come round.
    static int64_t Correct(int64_t _ticks);
    /// Whole seconds away since a stamp, and none from before what the wrong clock had already passed, so that setting
    /// the clock back and forth pays no span twice. Never negative.
    static int64_t GetAwaySeconds(int64_t _ticks);
};

} // namespace Kel
