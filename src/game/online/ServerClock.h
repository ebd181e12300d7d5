#pragma once

#include "game/core/DateTime.h"

#include <string>

namespace Kel {

/// The server's time, which every limit and timer of the rules follows. It runs on from the last reading, so setting
/// the device's clock changes nothing. Before the first reading it is the device's.
class ServerClock {
public:
    /// A reading, and the device's boot clock at that moment.
    struct Moment {
        DateTime time;
        std::string bootId;
        int64_t bootMicroseconds = 0;
    };

    /// A ruling clock, a server's, never steps back within a run: a reading behind the time that ran on from the last
    /// was answered late, and is that time.
    static void Synchronize(DateTime _reading, bool _isRuling = false);
    /// False until the first reading.
    static bool IsRead();
    /// The last reading; before the first, the device's clock now.
    static Moment LastReading();

    static DateTime UtcTime();
    /// A game day begins at 00:00 UTC.
    static DateTime Today() { return UtcTime().Date(); }
    /// The time at that moment of the real clock (Clock::RealTime).
    static DateTime UtcTimeAt(double _realTime);

    /// Whole seconds from a stamp of the game's to now.
    static int64_t GetSecondsSince(int64_t _ticks) { return (UtcTime().Ticks - _ticks) / DateTime::TICKS_PER_SECOND; }
    /// Whole game days from the date of a stamp of the game's to today.
    static int64_t GetDaysSince(int64_t _ticks);
    /// Whole seconds until a time that the server named, as the end of an event.
    static int64_t GetSecondsUntil(DateTime _time)
    {
        return (_time.Ticks - UtcTime().Ticks) / DateTime::TICKS_PER_SECOND;
    }
};

} // namespace Kel
