/*
 * Formats whole seconds, or hundredths of a second in MillSecToStrLimitMin, as short clock texts.
 * Fractions of the smallest unit shown are cut off, not rounded.
 */
#include "game/core/Util.h"

#include "engine/records/Format.h"

namespace Kel {

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;

} // namespace

std::string Util::SecToStr(int64_t _t)
{
    // Hours are not wrapped into days: 90061 gives "25:01:01".
    return _t < HOUR ? SecToStrMinSec(_t % HOUR) : Format("{0:D2}:{1}", _t / HOUR, SecToStrMinSec(_t % HOUR));
}

std::string Util::SecToStrMinSec(int64_t _t)
{
    return Format("{0:D2}:{1:D2}", _t / MINUTE, _t % MINUTE);
}

std::string Util::SecToStrEx(int64_t _t)
{
    if (_t < MINUTE)
        return Format("{0}s", _t);
    if (_t < HOUR)
        return Format(_t % MINUTE == 0 ? "{0}m" : "{0}m {1}s", _t / MINUTE, _t % MINUTE);
    // Seconds are dropped from an hour on: 3659 gives "1h" and 3725 gives "1h 2m".
    return Format(_t % HOUR < MINUTE ? "{0}h" : "{0}h {1}m", _t / HOUR, _t % HOUR / MINUTE);
}

std::string Util::MillSecToStrLimitMin(int64_t _t)
{
    const int64_t seconds = _t / 100;
    if (seconds < MINUTE)
        return Format("{0}.{1:D2}", seconds, _t % 100);
    return Format("{0}:{1:D2}.{2:D2}", seconds / MINUTE, seconds % MINUTE, _t % 100);
}

} // namespace Kel
