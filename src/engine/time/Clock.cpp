#include "engine/time/Clock.h"

#include <chrono>

namespace Kel {

namespace {

/// What the calendar read at real time 0, once it has been set.
std::optional<int64_t> calendarOrigin;

int64_t RealMicroseconds()
{
    return std::llround(Clock::RealTime() * 1e6);
}

} // namespace

int64_t Clock::UnixMicroseconds()
{
    using namespace std::chrono;
    if (calendarOrigin)
        return *calendarOrigin + RealMicroseconds();
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetCalendar(int64_t _unixMicroseconds)
{
    calendarOrigin = _unixMicroseconds - RealMicroseconds();
}

void Clock::Step()
{
    ++m_frame;
    m_time += static_cast<double>(m_timeScale) / STEPS_PER_SECOND;
    m_realTime += 1.0 / STEPS_PER_SECOND;
}

} // namespace Kel
