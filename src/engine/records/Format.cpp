/*
 * Fills placeholders by working on decimal text instead of floating-point values. An argument
 * turns into text when it is built; FormatList finds each placeholder and passes what follows its
 * colon to that argument, which reads it as a pattern of digit counts and rounds character by
 * character. Texts, and numbers without a pattern, go in as they are.
 */
#include "engine/records/Format.h"

#include "engine/records/Strings.h"

#include <charconv>

namespace Kel {

namespace {

struct NumberPattern {
    size_t leastDigits = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool isGrouped = false;
};

[[noreturn]] void ThrowMalformed(std::string_view _format)
{
    throw std::invalid_argument("Cannot fill the format \"" + std::string(_format) + "\"");
}

/// The shortest digits that read back as the same number, never with an exponent.
template <class Real>
std::string ToDecimalText(Real _number)
{
    // The largest double has 309 digits before the point and the smallest needs 324 decimals, so
    // 400 characters hold every value.
    std::array<char, 400> digits;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), _number, std::chars_format::fixed).ptr};
}

NumberPattern ReadPattern(std::string_view _pattern)
{
    const char kind = static_cast<char>(std::toupper(_pattern.front()));
    if (kind == 'D' || kind == 'N' || kind == 'F') {
        // A letter alone means one digit for D and two decimals for N and F. D leaves the decimals
        // at zero, so a fraction is rounded to a whole number.
        const int given = _pattern.size() > 1 ? ParseInt(_pattern.substr(1)) : kind == 'D' ? 1 : 2;
        const auto count = static_cast<size_t>(std::clamp(given, 0, 99));
        return kind == 'D' ? NumberPattern{count} : NumberPattern{1, count, count, kind == 'N'};
    }
    if (_pattern.find_first_not_of("#0,.") != std::string_view::npos)
        ThrowMalformed(_pattern);

    const size_t point = std::min(_pattern.find('.'), _pattern.size());
    const std::string_view whole = _pattern.substr(0, point);
    const std::string_view decimals = _pattern.substr(std::min(point + 1, _pattern.size()));
    const auto zeros = [](std::string_view _part) { return size_t(std::count(_part.begin(), _part.end(), '0')); };
    // Only zeros raise the least counts, and a comma anywhere in the whole part turns grouping on:
    // "#,#0.##" asks for one digit or more, up to two decimals, and groups.
    return {zeros(whole), zeros(decimals), decimals.size(), whole.find(',') != std::string_view::npos};
}

// Carries from the right: "199" becomes "200", while "99" grows to "100", so the caller must count
// decimals from the end.
void Increment(std::string& _digits)
{
    auto digit = _digits.rbegin();
    for (; digit != _digits.rend() && *digit == '9'; ++digit)
        *digit = '0';
    if (digit == _digits.rend())
        _digits.insert(0, 1, '1');
    else
        ++*digit;
}

std::string FormatNumber(std::string_view _number, const NumberPattern& _pattern)
{
    const bool isNegative = _number.starts_with('-');
    _number.remove_prefix(isNegative ? 1 : 0);
    const size_t point = std::min(_number.find('.'), _number.size());
    std::string decimals(_number.substr(std::min(point + 1, _number.size())));
    // One decimal beyond those wanted is kept to decide the rounding. For 2.675 with "F2" the
    // digits are "267" and the spare is 5, which gives "268" and then "2.68".
    decimals.resize(_pattern.mostDecimals + 1, '0');

    std::string whole = std::string(_number.substr(0, point)) + decimals.substr(0, _pattern.mostDecimals);
    if (decimals.back() >= '5')
        Increment(whole);
    // Tested after rounding, so that -0.4 without decimals gives "0" and not "-0".
    const bool isZero = whole.find_first_not_of('0') == std::string::npos;
    decimals = whole.substr(whole.size() - _pattern.mostDecimals);
    whole.resize(whole.size() - _pattern.mostDecimals);

    while (decimals.size() > _pattern.leastDecimals && decimals.back() == '0')
        decimals.pop_back();
    // A whole part of zeros vanishes here and comes back only as far as the pattern asks: 0.5
    // gives ".5" with "#.##".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, _pattern.leastDigits - std::min(_pattern.leastDigits, whole.size()), '0');
    // Going from right to left keeps the positions still to come valid: "1234567" takes commas at
    // 4 and then at 1.
    for (auto at = std::ssize(whole) - 3; _pattern.isGrouped && at > 0; at -= 3)
        whole.insert(at, 1, ',');
    return (isNegative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

} // namespace

// Infinity and NaN count as texts, since their letters have no digits to round.
FormatArgument::FormatArgument(float _number) : m_text(ToDecimalText(_number)), m_isNumber(std::isfinite(_number)) {}

FormatArgument::FormatArgument(double _number) : m_text(ToDecimalText(_number)), m_isNumber(std::isfinite(_number)) {}

std::string FormatArgument::Apply(std::string_view _pattern) const
{
    return m_isNumber && !_pattern.empty() ? FormatNumber(m_text, ReadPattern(_pattern)) : m_text;
}

std::string FormatList(std::string_view _format, std::initializer_list<FormatArgument> _arguments)
{
    std::string result;
    std::string_view rest = _format;
    for (size_t brace = 0; (brace = rest.find_first_of("{}")) != std::string_view::npos;) {
        result += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.size() > 1 && rest[0] == rest[1]) {
            result += rest[0];
            rest.remove_prefix(2);
            continue;
        }

        const size_t end = rest.find('}');
        // An end of zero means a closing brace that nothing opened.
        if (end == 0 || end == std::string_view::npos)
            ThrowMalformed(_format);
        const std::string_view placeholder = rest.substr(1, end - 1);
        const size_t colon = std::min(placeholder.find(':'), placeholder.size());
        const int index = TryParseInt(placeholder.substr(0, colon)).value_or(-1);
        if (index < 0 || index >= std::ssize(_arguments))
            ThrowMalformed(_format);
        result += _arguments.begin()[index].Apply(placeholder.substr(std::min(colon + 1, placeholder.size())));
        rest.remove_prefix(end + 1);
    }
    return result += rest;
}

} // namespace Kel
