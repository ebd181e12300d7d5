#include "game/online/ServerClock.h"

#include "engine/core/FirstUse.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace Kel {

namespace {

struct Reading {
    std::optional<DateTime> time;
    double takenAt = 0;
    int64_t wrongUntilTicks = 0;
    int64_t wrongFoundAtTicks = 0;
};

Lazy<Reading> lastReading;

} // namespace

void ServerClock::Synchronize(DateTime _reading, std::optional<DateTime> _wrongUntil,
                              std::optional<DateTime> _wrongFoundAt)
{
    const int64_t wrongUntil = _wrongUntil ? _wrongUntil->Ticks : 0;
    const int64_t foundAt = wrongUntil > 0 ? _wrongFoundAt.value_or(_reading).Ticks : 0;
    lastReading.Get() = {_reading, Clock::RealTime(), wrongUntil, foundAt};
}

bool ServerClock::IsRead()
{
    return lastReading.Get().time.has_value();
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
    return (Today().Ticks - DateTime{Correct(_ticks)}.Date().Ticks) / DateTime::TICKS_PER_DAY;
}

int64_t ServerClock::Correct(int64_t _ticks)
{
    const Reading& reading = lastReading.Get();
    const int64_t now = UtcTime().Ticks;
    if (reading.wrongUntilTicks <= 0 || _ticks <= now)
        return _ticks;
    // The clock may have been set back further since it was found wrong.
    return std::min(reading.wrongFoundAtTicks, now);
}

int64_t ServerClock::GetAwaySeconds(int64_t _ticks)
{
    const int64_t since = std::max(_ticks, lastReading.Get().wrongUntilTicks);
    return std::max<int64_t>(0, (UtcTime().Ticks - since) / DateTime::TICKS_PER_SECOND);
}

} // namespace Kel
