#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>

namespace Kel {

namespace {

/// What the calendar read at real time 0, once it has been set.
std::optional<int64_t> calendarOrigin;

struct Boot {
    std::string id;
    /// What the boot clock read at real time 0.
    int64_t origin = 0;
};
/// Once it has been set.
std::optional<Boot> boot;

std::string ReadSystemBootId()
{
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(file, id);
    return id;
}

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

int64_t Clock::BootMicroseconds()
{
    if (boot)
        return boot->origin + RealMicroseconds();
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<int64_t>(time.tv_sec) * 1'000'000 + time.tv_nsec / 1000;
}

const std::string& Clock::BootId()
{
    if (boot)
        return boot->id;
    // The same for as long as the device runs.
    static const std::string system = ReadSystemBootId();
    return system;
}

void Clock::SetBoot(std::string _id, int64_t _microseconds)
{
    boot = Boot{std::move(_id), _microseconds - RealMicroseconds()};
}

void Clock::Step()
{
    ++m_frame;
    m_time += static_cast<double>(m_timeScale) / STEPS_PER_SECOND;
    m_realTime += 1.0 / STEPS_PER_SECOND;
}

} // namespace Kel
