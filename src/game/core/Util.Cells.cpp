/*
 * Turns table cells such as "3,5,9" into lists, pairs of ends or a random number. The list forms
 * go through ReadList with a parser for their type, and the pair and random forms build on those
 * lists.
 */
#include "game/core/Util.h"

#include "engine/records/Strings.h"
#include "game/core/Math.h"

namespace Kel {

namespace {

template <class T>
std::vector<T> ReadList(std::string_view _cell, std::string_view _separator, T (*_parse)(std::string_view))
{
    std::vector<T> values;
    // An empty cell must not reach the parser, which would be given a piece without a number.
    if (!_cell.empty())
        for (const std::string_view piece : Split(_cell, _separator))
            values.push_back(_parse(piece));
    return values;
}

template <class T>
std::array<T, 2> Ends(const std::vector<T>& _values)
{
    // "7" gives {7, 7} and "1,5,9" gives {1, 9}. The order is kept as written, so "9,1" stays {9,
    // 1}.
    return _values.empty() ? std::array<T, 2>{} : std::array{_values.front(), _values.back()};
}

} // namespace

std::vector<int> Util::StringToIntArray(std::string_view _str, std::string_view _separator)
{
    return ReadList(_str, _separator, &ParseInt);
}

std::vector<float> Util::StringToFloatArray(std::string_view _str, std::string_view _separator)
{
    return ReadList(_str, _separator, &ParseFloat);
}

std::vector<BigInteger> Util::StringToBigIntegerArray(std::string_view _str, std::string_view _separator)
{
    return ReadList<BigInteger>(_str, _separator, [](std::string_view _piece) {
        if (const std::optional<BigInteger> value = BigInteger::TryParsePlain(_piece))
            return *value;
        // The lambda has no value to return from here, so it relies on this call throwing.
        ThrowBadValue("plain digits", _piece);
    });
}

std::array<int, 2> Util::StringToIntMinMax(std::string_view _str, std::string_view _separator)
{
    return Ends(StringToIntArray(_str, _separator));
}

std::array<float, 2> Util::StringToFloatMinMax(std::string_view _str, std::string_view _separator)
{
    return Ends(StringToFloatArray(_str, _separator));
}

int Util::StringToIntRandom(std::string_view _str, std::string_view _separator)
{
    const std::vector<int> values = StringToIntArray(_str, _separator);
    // One value is returned as it is and an empty cell gives 0, both without drawing.
    if (values.size() <= 1)
        return Ends(values)[0];
    // "10,20" draws a number between the two, while "10,20,30" draws an index from 0 to 2 and
    // gives one of the listed numbers.
    return values.size() == 2 ? Math::GetRand(values[0], values[1])
                              : values[Math::GetRand(0, static_cast<int>(values.size()) - 1)];
}

} // namespace Kel
