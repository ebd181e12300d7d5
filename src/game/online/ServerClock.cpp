#include "game/online/ServerClock.h"

#include "engine/core/FirstUse.h"
#include "engine/time/Clock.h"

namespace Kel {

namespace {

struct Reading {
    std::optional<DateTime> time;
    double takenAt = 0;
};

Lazy<Reading> lastReading;

} // namespace

void ServerClock::Synchronize(DateTime _reading)
{
    lastReading.Get() = {_reading, Clock::RealTime()};
}

DateTime ServerClock::UtcTime()
{
    const Reading& reading = lastReading.Get();
    return reading.time ? reading.time->AddSeconds(Clock::RealTime() - reading.takenAt) : DateTime::UtcNow();
}

} // namespace Kel
