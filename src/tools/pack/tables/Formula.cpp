/*
 * Evaluates a formula by recursive descent, computing values while it reads. Each level of
 * precedence calls the next tighter one, from Comparison down to Atom, which returns to Comparison
 * for anything in brackets. All levels consume the same remaining text through Take, so the order
 * in which tokens are tried matters.
 */
#include "tools/pack/tables/Formula.h"

#include "engine/records/Format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Kel::Pack {

namespace {

using Number = long double;

class Parser {
public:
    Parser(std::string_view _formula, RowNumbers _row) : m_rest(_formula), m_row(_row) {}

    // Text left over is an error: "2 3" stops after the 2.
    Number Whole()
    {
        const Number value = Comparison();
        if (m_rest.find_first_not_of(' ') != std::string_view::npos)
            Fail("an operator");
        return value;
    }

private:
    // Yields 1 or 0 if there is an operator. Comparisons do not chain: "1 < 2 < 3" leaves "< 3",
    // which Whole refuses.
    Number Comparison()
    {
        const Number left = Sum();
        if (Take("<"))
            return left < Sum();
        if (Take(">"))
            return left > Sum();
        return Take("=") ? left == Sum() : left;
    }

    // The loop groups from the left, so 10 - 4 - 3 is 3.
    Number Sum()
    {
        for (Number value = Product();;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    Number Product()
    {
        for (Number value = Power();;) {
            if (Take("*"))
                value *= Power();
            else if (Take("/"))
                value /= Power();
            else if (Take("%"))
                value = std::fmod(value, Power());
            else
                return value;
        }
    }

    // The minus binds looser than the power, so -2^2 is -4. Recursion on the right makes 2^3^2
    // equal 2^9 = 512 and allows 2^-1.
    Number Power()
    {
        if (Take("-"))
            return -Power();
        const Number base = Atom();
        return Take("^") ? std::pow(base, Power()) : base;
    }

    Number Atom()
    {
        if (Take("("))
            return Arguments(1)[0];
        if (Take("floor("))
            return std::floor(Arguments(1)[0]);
        if (const bool isMin = Take("min("); isMin || Take("max(")) {
            const std::vector<Number> pair = Arguments(2);
            return isMin ? std::min(pair[0], pair[1]) : std::max(pair[0], pair[1]);
        }
        // Must be tried before "i", which would otherwise swallow its first letter. Both branches
        // are computed, and the unused one is dropped.
        if (Take("if(")) {
            const std::vector<Number> parts = Arguments(3);
            return parts[0] != 0 ? parts[1] : parts[2];
        }
        if (Take("n"))
            return m_row.n;
        if (Take("i"))
            return m_row.i;

        // from_chars does not skip spaces, but the failed calls of Take above have already removed
        // them.
        Number value = 0;
        const auto [end, error] = std::from_chars(m_rest.begin(), m_rest.end(), value);
        if (error != std::errc{})
            Fail("a number, n, i or a function");
        m_rest = {end, m_rest.end()};
        return value;
    }

    // The caller's token included the opening bracket; the closing one is consumed here.
    std::vector<Number> Arguments(int _count)
    {
        std::vector<Number> values;
        for (int i = 1; i <= _count; ++i) {
            values.push_back(Comparison());
            if (const char* next = i < _count ? "," : ")"; !Take(next))
                Fail(next);
        }
        return values;
    }

    bool Take(std::string_view _token)
    {
        // Leading spaces go even if the token does not follow. If only spaces are left, the search
        // gives npos, which is cut to the length.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size()));
        if (!m_rest.starts_with(_token))
            return false;
        m_rest.remove_prefix(_token.size());
        return true;
    }

    [[noreturn]] void Fail(std::string_view _expected) const
    {
        throw std::invalid_argument(Format("expected {0} before \"{1}\"", _expected, m_rest));
    }

    std::string_view m_rest;
    RowNumbers m_row;
};

} // namespace

long double Evaluate(std::string_view _formula, RowNumbers _row)
{
    const Number value = Parser(_formula, _row).Whole();
    // Infinity or NaN is caught only if it reaches the result, so a division by zero in the unused
    // branch of an "if" does no harm.
    if (!std::isfinite(value))
        throw std::invalid_argument(Format("expected a finite result of \"{0}\"", _formula));
    return value;
}

} // namespace Kel::Pack
