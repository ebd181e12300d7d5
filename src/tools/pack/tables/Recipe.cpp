/*
 * Writes out a table whose lines may be repeated and may hold formulas in braces. The first two
 * lines and empty ones are copied as they are, and each other line goes through ExpandRow once per
 * repetition. Compute turns each pair of braces into a kept placeholder, a choice from a list or a
 * number. Row numbers run on through the whole table, while the index starts again with each line.
 */
#include "tools/pack/tables/Recipe.h"

#include "engine/records/Format.h"
#include "game/data/CSVReader.h"
#include "tools/pack/tables/Formula.h"

#include <cmath>

#include <fmt/core.h>

namespace Kel::Pack {

namespace {

constexpr size_t LINES_BEFORE_ROWS = 2;
constexpr long double LEAST_WITH_EXPONENT = 1e15L;

/// Rounds down, but not a whole number that came out a hair too small.
long double Floor(long double _value)
{
    // So 2.9999999999 becomes 3, while 2.9 becomes 2.
    return std::floor(_value + 1e-9L);
}

std::string WriteNumber(long double _value, std::string_view _form)
{
    // A leading zero asks for a padded width: 7 with "03" gives 007. It must be tested first,
    // since "03" would also pass as a number of decimals.
    if (_form.starts_with('0'))
        return fmt::format("{:0{}.0f}", Floor(_value), ParseInt(_form));
    if (const std::optional<int> decimals = TryParseInt(_form))
        return Format("{0:0." + std::string(*decimals, '#') + "}", static_cast<double>(_value));
    // Keeps three significant digits: for 12345 the unit is 10^(4 - 2) = 100, which gives 12300.
    // Smaller values fall through to the whole number at the end.
    if (_form == "round" && _value >= 1000) {
        const long double unit = std::pow(10.0L, Floor(std::log10(_value)) - 2);
        _value = std::round(_value / unit) * unit;
    } else if (!_form.empty() && _form != "round" && _form != "plain") {
        throw std::invalid_argument(Format("expected a number, round or plain after the colon, not \"{0}\"", _form));
    }
    if (_value >= LEAST_WITH_EXPONENT && _form != "plain")
        return fmt::format("{:.5E}", _value);
    return fmt::format("{:.0f}", Floor(_value));
}

std::string Compute(std::string_view _inside, RowNumbers _row)
{
    // A bare whole number is a placeholder for later, so {0} stays {0}.
    if (TryParseInt(_inside))
        return Format("{{{0}}}", _inside);
    // Positions count from 1 and wrap both ways: with three choices, 4 gives the first and 0 the
    // last. The second addition of count keeps negative remainders in range.
    if (const size_t at = _inside.rfind('@'); at != std::string_view::npos) {
        const std::vector<std::string_view> choices = Split(_inside.substr(0, at), "|");
        const auto count = std::ssize(choices);
        const auto position = static_cast<int64_t>(Floor(Evaluate(_inside.substr(at + 1), _row)));
        return std::string(Trim(choices[((position - 1) % count + count) % count]));
    }
    const std::vector<std::string_view> parts = Split(_inside, ":");
    return WriteNumber(Evaluate(parts[0], _row), parts.size() > 1 ? Trim(parts[1]) : "");
}

std::string ExpandRow(std::string_view _line, RowNumbers _row)
{
    std::string row;
    for (size_t open = 0; (open = _line.find('{')) != std::string_view::npos;) {
        const size_t close = _line.find('}', open);
        if (close == std::string_view::npos)
            throw std::invalid_argument("expected a closing brace");
        row.append(_line.substr(0, open)).append(Compute(_line.substr(open + 1, close - open - 1), _row));
        // Cutting the line behind the brace means that results are not expanded again, so a kept
        // placeholder survives.
        _line.remove_prefix(close + 1);
    }
    return row.append(_line);
}

} // namespace

std::string ExpandRecipe(std::string_view _source)
{
    std::string table;
    int rows = 0;
    size_t lineNumber = 0;
    for (std::string_view line : CSVReader::SplitLines(_source)) {
        // Copied lines are counted too, which keeps the number in an error equal to the line in
        // the source.
        if (++lineNumber <= LINES_BEFORE_ROWS || line.empty()) {
            table.append(line).append("\n");
            continue;
        }
        try {
            if (line.find_first_not_of(", \t") == std::string_view::npos)
                throw std::invalid_argument("expected a row, or a line with nothing in it");
            int count = 1;
            if (line.starts_with('*')) {
                count = ParseInt(line.substr(1, line.find(' ')));
                line.remove_prefix(line.find(' ') + 1);
            }
            // If two rows came before, "*3 {n:plain},{i:plain}" gives 3,0 then 4,1 then 5,2.
            for (int i = 0; i < count; ++i)
                table.append(ExpandRow(line, {++rows, i})).append("\n");
        } catch (const std::exception& error) {
            throw std::invalid_argument(Format("line {0}: {1}", lineNumber, error.what()));
        }
    }
    return table;
}

} // namespace Kel::Pack
