/*
 * Converts between the clock's milliseconds and ISO text in UTC; ParseIso relies on ToIso to check
 * what it read.
 */
#include "server/support/Time.h"

#include <chrono>
#include <cstdio>
#include <fmt/chrono.h>

namespace Kel::Server {

Time SystemTime()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string ToIso(Time _time)
{
    // 1500 becomes "1970-01-01T00:00:01.500Z".
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(_time / SECOND), _time % SECOND);
}

std::optional<Time> ParseIso(const std::string& _text)
{
    std::tm parts{};
    const char* rest = strptime(_text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    if (!rest)
        return std::nullopt;
    unsigned milliseconds = 0;
    // Without a fraction this stays 0. A short one such as ".5" is read as 5, written again as
    // ".005", and so rejected by the comparison below.
    std::sscanf(rest, ".%3u", &milliseconds);

    // Writing it again shows up a 30 February, a missing zone and anything left over.
    const Time time = timegm(&parts) * SECOND + milliseconds;
    const std::string full = ToIso(time);
    const bool isSame = _text == full || _text == full.substr(0, full.find('.')) + "Z";
    return isSame ? std::optional(time) : std::nullopt;
}

} // namespace Kel::Server
