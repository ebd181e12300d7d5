/*
 * Converts ticks to and from Unix time, calendar fields and text. Calendar work is left to the C
 * library, which counts whole seconds, so TryParse and ToIso carry the fraction separately in
 * ticks. The UTC functions serve everything but ToLocalTime and texts without a zone.
 */
#include "game/core/DateTime.h"

#include "engine/records/Format.h"
#include "engine/records/Strings.h"
#include "engine/time/Clock.h"

#include <ctime>

namespace Kel {

namespace {

// 719,162 days from the start of the year 1 to 1970, at 864,000,000,000 ticks each.
constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
constexpr int64_t TICKS_PER_MICROSECOND = 10;

time_t ToUnixSeconds(DateTime _moment)
{
    // Dividing before subtracting rounds down before 1970 too: half a second earlier is -1, not 0.
    return _moment.Ticks / DateTime::TICKS_PER_SECOND - UNIX_EPOCH_TICKS / DateTime::TICKS_PER_SECOND;
}

DateTime FromUnixSeconds(time_t _seconds)
{
    return {UNIX_EPOCH_TICKS + _seconds * DateTime::TICKS_PER_SECOND};
}

tm ToCalendar(DateTime _moment)
{
    const time_t seconds = ToUnixSeconds(_moment);
    tm calendar{};
    gmtime_r(&seconds, &calendar);
    return calendar;
}

} // namespace

DateTime DateTime::UtcNow()
{
    return FromUnixMicroseconds(Clock::UnixMicroseconds());
}

DateTime DateTime::FromUnixMicroseconds(int64_t _microseconds)
{
    return {UNIX_EPOCH_TICKS + _microseconds * TICKS_PER_MICROSECOND};
}

DateTime DateTime::FromDate(int _year, int _month, int _day)
{
    // timegm carries over what is out of range, so month 13 is the next January.
    tm calendar{.tm_mday = _day, .tm_mon = _month - 1, .tm_year = _year - 1900};
    return FromUnixSeconds(timegm(&calendar));
}

std::optional<DateTime> DateTime::TryParse(std::string_view _text)
{
    const std::string text(Trim(_text));
    // -1 lets mktime find out whether summer time applies.
    tm calendar{.tm_isdst = -1};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d", &calendar);
    if (rest && (*rest == 'T' || *rest == ' '))
        rest = strptime(rest + 1, "%H:%M:%S", &calendar);
    if (!rest)
        return std::nullopt;

    int64_t fraction = 0;
    // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks. After seven digits worth is 0, so further
    // ones are read without effect.
    if (*rest == '.')
        for (int64_t worth = TICKS_PER_SECOND / 10; std::isdigit(static_cast<unsigned char>(*++rest)); worth /= 10)
            fraction += (*rest - '0') * worth;
    if (*rest == '\0')
        return DateTime{FromUnixSeconds(mktime(&calendar)).Ticks + fraction};

    // A separate tm, so that the zone leaves the parsed date alone. 09:00 at +09:00 becomes 00:00
    // UTC.
    tm zone{};
    rest = strptime(rest, "%z", &zone);
    if (!rest || *rest != '\0')
        return std::nullopt;
    return DateTime{FromUnixSeconds(timegm(&calendar) - zone.tm_gmtoff).Ticks + fraction};
}

int64_t DateTime::ToUnixMicroseconds() const
{
    return (Ticks - UNIX_EPOCH_TICKS) / TICKS_PER_MICROSECOND;
}

std::string DateTime::ToIso() const
{
    return Format("{0}.{1:D3}Z", ToString("%Y-%m-%dT%H:%M:%S"), Ticks % TICKS_PER_SECOND / (TICKS_PER_SECOND / 1000));
}

std::string DateTime::ToString(const char* _format) const
{
    const tm calendar = ToCalendar(*this);
    std::array<char, 128> text;
    // strftime returns 0 for a text that does not fit, which makes the result empty.
    return {text.data(), std::strftime(text.data(), text.size(), _format, &calendar)};
}

DateTime DateTime::ToLocalTime() const
{
    const time_t seconds = ToUnixSeconds(*this);
    tm local{};
    localtime_r(&seconds, &local);
    // Uses the offset valid at that moment. The result still reads as UTC, so it must not be
    // converted to Unix time.
    return {Ticks + local.tm_gmtoff * TICKS_PER_SECOND};
}

int DateTime::Year() const
{
    return ToCalendar(*this).tm_year + 1900;
}

int DateTime::Month() const
{
    return ToCalendar(*this).tm_mon + 1;
}

int DateTime::Day() const
{
    return ToCalendar(*this).tm_mday;
}

} // namespace Kel
