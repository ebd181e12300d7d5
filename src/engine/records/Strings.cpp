/*
 * Text helpers over UTF-8, and number parsing that ignores the locale. TryParse trims, reads and
 * demands that nothing is left over; the Parse forms pass such a result to Required, which throws
 * when it is empty. Trim and Split return views into the caller's text, which must outlive them.
 */
#include "engine/records/Strings.h"

#include <charconv>

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Kel {

namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view _text)
{
    _text = Trim(_text);
    // from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and is refused,
    // not read as -5.
    if (_text.starts_with('+') && !_text.starts_with("+-"))
        _text.remove_prefix(1);
    Number value = 0;
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    // Refuses overflow, leftovers as in "12a", and the "inf" and "nan" that from_chars accepts for
    // floating-point types.
    if (error != std::errc{} || end != _text.data() + _text.size() || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

template <class Number>
Number Required(std::optional<Number> _value, std::string_view _text, std::string_view _expected)
{
    if (!_value)
        throw std::invalid_argument(fmt::format("expected {}, not \"{}\"", _expected, _text));
    return *_value;
}

} // namespace

std::string_view Trim(std::string_view _text)
{
    const auto length = static_cast<int32_t>(_text.size());
    int32_t begin = -1;
    int32_t end = 0;
    for (int32_t next = 0; next < length;) {
        const int32_t start = next;
        UChar32 character = 0;
        // Ill-formed bytes come out as U+FFFD, which is not white space, so they are kept. For " a
        // b " begin is 1 and end is 4.
        U8_NEXT_OR_FFFD(_text.data(), next, length, character);
        if (u_isUWhiteSpace(character))
            continue;
        begin = begin < 0 ? start : begin;
        end = next;
    }
    return begin < 0 ? std::string_view() : _text.substr(begin, end - begin);
}

std::vector<std::string_view> Split(std::string_view _text, std::string_view _separators)
{
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (size_t end = 0; (end = _text.find_first_of(_separators)) != std::string_view::npos;
         _text.remove_prefix(end + 1))
        pieces.push_back(_text.substr(0, end));
    pieces.push_back(_text);
    return pieces;
}

std::string Join(const std::vector<std::string>& _pieces, std::string_view _separator)
{
    return fmt::to_string(fmt::join(_pieces, _separator));
}

std::string ReplaceAll(std::string_view _text, std::string_view _from, std::string_view _to)
{
    std::string result;
    // An empty _from would be found at 0 without end, so the text is then returned unchanged. What
    // was put in is not searched again.
    for (size_t at = 0; !_from.empty() && (at = _text.find(_from)) != std::string_view::npos;) {
        result.append(_text.substr(0, at)).append(_to);
        _text.remove_prefix(at + _from.size());
    }
    return result.append(_text);
}

int CountUtf16Units(std::string_view _text)
{
    int units = 0;
    // Trail bytes add nothing. A lead byte from 0xf0 starts a character beyond U+FFFF, which takes
    // a surrogate pair, hence 2.
    for (const unsigned char byte : _text)
        units += U8_IS_TRAIL(byte) ? 0 : byte >= 0xf0 ? 2 : 1;
    return units;
}

std::optional<int64_t> TryParseLong(std::string_view _text)
{
    return TryParse<int64_t>(_text);
}

std::optional<int> TryParseInt(std::string_view _text)
{
    return TryParse<int>(_text);
}

std::optional<double> TryParseDouble(std::string_view _text)
{
    return TryParse<double>(ReplaceAll(_text, ",", ""));
}

int64_t ParseLong(std::string_view _text)
{
    return Required(TryParseLong(_text), _text, "a whole number of 64 bits");
}

int ParseInt(std::string_view _text)
{
    return Required(TryParseInt(_text), _text, "a whole number of 32 bits");
}

double ParseDouble(std::string_view _text)
{
    return Required(TryParseDouble(_text), _text, "a number");
}

float ParseFloat(std::string_view _text)
{
    // Read directly as a float, so "1e39" throws as out of range.
    return Required(TryParse<float>(ReplaceAll(_text, ",", "")), _text, "a number");
}

} // namespace Kel
