#pragma once

#include <cstdint>
#include <string>

namespace Kel {

/// The one clock. Logic advances in fixed steps, so a run depends on nothing but its input.
class Clock {
public:
    static constexpr int STEPS_PER_SECOND = 60;
    /// The real seconds of one step.
    static constexpr float STEP = 1.0f / STEPS_PER_SECOND;

    /// The number of the frame being stepped.
    static int64_t Frame() { return m_frame; }
    /// Seconds of game time, which follows the time scale.
    static double Time() { return m_time; }
    /// Seconds of real time, which goes on at time scale 0 and through a suspension.
    static double RealTime() { return m_realTime; }
    /// The game time of one step.
    static float DeltaTime() { return m_timeScale * STEP; }

    static float TimeScale() { return m_timeScale; }
    static void SetTimeScale(float _scale) { m_timeScale = _scale; }

    /// The device's date and time, in microseconds since 1970 UTC.
    static int64_t UnixMicroseconds();
    /// Detaches the calendar from the system's: it reads this now, and from here on advances with RealTime.
    static void SetCalendar(int64_t _unixMicroseconds);

    /// Microseconds since the device booted, through any suspension. Setting the date and time does not move it.
    static int64_t BootMicroseconds();
    /// What tells this boot of the device from every other; empty where the device does not say.
    static const std::string& BootId();
    /// Detaches the boot clock from the system's: this boot, whose clock reads this now and advances with RealTime.
    static void SetBoot(std::string _id, int64_t _microseconds);

    /// Begins the next frame.
    static void Step();
    /// Accounts for real time in which no frame ran.
    static void PassRealTime(double _seconds) { m_realTime += _seconds; }

private:
    static inline int64_t m_frame = 0;
    static inline double m_time = 0;
    static inline double m_realTime = 0;
    static inline float m_timeScale = 1;
};

} // namespace Kel
