/*
 * Holds one reading of the time with the real clock's value at that moment, and works out any
 * other moment by adding the real seconds between the two. Synchronize replaces the whole reading
 * at once, so its time and clocks belong together.
 */
#include "game/online/ServerClock.h"

#include "engine/core/FirstUse.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <optional>

namespace Kel {

namespace {

struct Reading {
    std::optional<DateTime> time;
    double takenAt = 0;
    std::string bootId;
    int64_t bootMicroseconds = 0;
};

Lazy<Reading> lastReading;

} // namespace

void ServerClock::Synchronize(DateTime _reading, bool _isRuling)
{
    // UtcTime still runs on from the old reading here. With 12:00:00 read at real second 100, a
    // ruling 12:00:07 at second 110 is stored as 12:00:10.
    if (_isRuling && IsRead())
        _reading = std::max(_reading, UtcTime());
    lastReading.Get() = {_reading, Clock::RealTime(), Clock::BootId(), Clock::BootMicroseconds()};
}

bool ServerClock::IsRead()
{
    return lastReading.Get().time.has_value();
}

ServerClock::Moment ServerClock::LastReading()
{
    const Reading& reading = lastReading.Get();
    if (!reading.time)
        return {UtcTime(), Clock::BootId(), Clock::BootMicroseconds()};
    return {*reading.time, reading.bootId, reading.bootMicroseconds};
}

DateTime ServerClock::UtcTime()
{
    return UtcTimeAt(Clock::RealTime());
}

DateTime ServerClock::UtcTimeAt(double _realTime)
{
    const Reading& reading = lastReading.Get();
    if (!reading.time)
        return DateTime::UtcNow().AddSeconds(_realTime - Clock::RealTime());
    return reading.time->AddSeconds(_realTime - reading.takenAt);
}

int64_t ServerClock::GetDaysSince(int64_t _ticks)
{
    // Counts midnights, not spans of 24 hours: from 23:59 to 00:01 is one day.
    return (Today().Ticks - DateTime{_ticks}.Date().Ticks) / DateTime::TICKS_PER_DAY;
}

} // namespace Kel
