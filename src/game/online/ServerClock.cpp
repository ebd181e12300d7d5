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
};

Lazy<Reading> lastReading;

} // namespace

void ServerClock::Synchronize(DateTime _reading, std::optional<DateTime> _wrongUntil)
{
    lastReading.Get() = {_reading, Clock::RealTime(), _wrongUntil ? _wrongUntil->Ticks : 0};
}

DateTime ServerClock::UtcTime()
{
    const Reading& reading = lastReading.Get();
    return reading.time ? reading.time->AddSeconds(Clock::RealTime() - reading.takenAt) : DateTime::UtcNow();
}

int64_t ServerClock::Correct(int64_t _ticks)
{
    const int64_t now = UtcTime().Ticks;
    return lastReading.Get().wrongUntilTicks > 0 && _ticks > now ? now : _ticks;
}

int64_t ServerClock::GetAwaySince(int64_t _ticks)
{
    return std::max(_ticks, lastReading.Get().wrongUntilTicks);
}

} // namespace Kel
