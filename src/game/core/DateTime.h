#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kel {

/// A moment in UTC, as ticks of 100 ns since the start of the year 1, which is how saves hold it.
struct DateTime {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86400;

    int64_t Ticks = 0;

    /// The device's clock. Rules use the server's: NetworkMgr::UtcTime.
    static DateTime UtcNow();
    static DateTime FromUnixMicroseconds(int64_t _microseconds);
    static DateTime FromDate(int _year, int _month, int _day);
    /// ISO 8601, with "T" or a space, or a date alone. Without a zone the text is the device's local time.
    static std::optional<DateTime> TryParse(std::string_view _text);

    int64_t ToUnixMicroseconds() const;
    /// "2027-01-04T09:00:00.000Z"
    std::string ToIso() const;
    /// With the conversions of strftime.
    std::string ToString(const char* _format) const;
    /// Moved by the device's zone, for display.
    DateTime ToLocalTime() const;

    /// Midnight of the same day.
    DateTime Date() const { return {Ticks - Ticks % TICKS_PER_DAY}; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(Ticks % TICKS_PER_DAY / TICKS_PER_SECOND / 3600); }
    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((Ticks / TICKS_PER_DAY + 1) % 7); }

    DateTime AddSeconds(double _seconds) const { return {Ticks + static_cast<int64_t>(_seconds * TICKS_PER_SECOND)}; }
    DateTime AddDays(int _days) const { return {Ticks + _days * TICKS_PER_DAY}; }
    double SecondsSince(DateTime _earlier) const
    {
        return static_cast<double>(Ticks - _earlier.Ticks) / TICKS_PER_SECOND;
    }

    auto operator<=>(const DateTime&) const = default;
};

} // namespace Kel
