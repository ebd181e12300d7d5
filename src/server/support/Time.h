#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Kel::Server {

/// Milliseconds since 1970 UTC, or a span of them.
using Time = int64_t;

inline constexpr Time SECOND = 1000;
inline constexpr Time HOUR = 3600 * SECOND;
inline constexpr Time DAY = 24 * HOUR;
/// The end of the year 9999.
inline constexpr Time NEVER = 253'402'300'799'000;

Time SystemTime();

/// A device's clock that no setting of the date moves: which boot of the device, and how long it has run since.
struct BootTime {
    /// Empty where the device does not tell its boots apart.
    std::string id;
    Time sinceBoot = 0;
};
/// "2027-01-04T09:00:00.000Z"
std::string ToIso(Time _time);
/// Reads "2027-01-04T09:00:00Z", with or without milliseconds.
std::optional<Time> ParseIso(const std::string& _text);

} // namespace Kel::Server
