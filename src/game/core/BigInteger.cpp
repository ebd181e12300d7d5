/*
 * Computes with integers of any size: a value that fits a signed 64-bit long sits in m_small, a
 * larger one in a shared GMP number. Arithmetic tries machine integers first; when they overflow,
 * or an operand is already large, View lends both operands to GMP and Make stores the result. Make
 * puts every result that fits back into m_small, and ToInt and ToLong rely on that. Text goes
 * through Parse, which splits off an exponent or hands over to ParseLeniently, and both end in
 * TryParsePlain. Pow keeps its results in a static cache that Parse and ToString also use.
 */
#include "game/core/BigInteger.h"

#include "engine/records/Format.h"
#include "engine/records/Strings.h"

#include <gmp.h>
#include <map>
#include <unordered_map>

namespace Kel {

namespace {

/// Far beyond any number in the game. GMP ends the process when it runs out of memory, so this is checked first.
constexpr double MOST_DIGITS = 5e6;
// Keeps a short text such as "1e999999999" from asking for a giant number; 9999 still allows
// 10,000 digits.
constexpr int LARGEST_TEXT_EXPONENT = 9999;

[[noreturn]] void ThrowNoNumber(std::string_view _text)
{
    throw std::invalid_argument(Format("expected a whole number, not \"{0}\"", _text.substr(0, 60)));
}

/// Also with groups, a sign behind or parentheses around, a currency sign, and a fraction of zeros.
BigInteger ParseLeniently(std::string_view _text)
{
    // "(1,234)" loses its comma and becomes "-1234"; "5-" is rotated to "-5".
    std::string digits = ReplaceAll(ReplaceAll(Trim(_text), ",", ""), "¤", "");
    if (digits.starts_with('(') && digits.ends_with(')'))
        digits = "-" + digits.substr(1, digits.size() - 2);
    else if (digits.ends_with('-') || digits.ends_with('+'))
        std::rotate(digits.begin(), digits.end() - 1, digits.end());
    // Needs the sign in front already: in "12.00-" the minus would count as a non-zero fraction.
    // "12.50" keeps its point and is refused below.
    if (const size_t point = digits.find('.'); point != std::string::npos)
        if (digits.find_first_not_of('0', point + 1) == std::string::npos)
            digits.resize(point);

    if (const std::optional<BigInteger> value = BigInteger::TryParsePlain(digits))
        return *value;
    ThrowNoNumber(_text);
}

} // namespace

// Owns one GMP number. A copy would make two destructors free the same memory, so sharing goes
// through shared_ptr instead.
struct BigInteger::Large {
    Large() { mpz_init(value); }
    Large(const Large&) = delete;
    ~Large() { mpz_clear(value); }

    mpz_t value;
};

/// Any value as GMP reads it, without allocating.
class BigInteger::View {
public:
    // Subtracting from an unsigned 0 gives the magnitude 2^63 for the smallest int64_t, where a
    // signed negation would overflow. The view borrows from _number and must not outlive it.
    explicit View(const BigInteger& _number)
        : m_magnitude(_number.m_small < 0 ? 0 - static_cast<mp_limb_t>(_number.m_small) : _number.m_small),
          m_value(_number.m_large ? _number.m_large->value
                                  : mpz_roinit_n(m_small, &m_magnitude, _number.m_small < 0 ? -1 : 1))
    {
    }
    // A copy's m_value would still point at the m_small of the view it came from.
    View(const View&) = delete;

    operator mpz_srcptr() const { return m_value; }

private:
    // Declared before m_value because members are initialised in this order, and m_value's
    // initialiser reads the magnitude.
    mp_limb_t m_magnitude;
    mpz_t m_small;
    mpz_srcptr m_value;
};

// Runs _compute on a fresh GMP number, then chooses the form. m_large is set only for what a long
// cannot hold, and the number is const from then on.
template <class Compute>
BigInteger BigInteger::Make(Compute _compute)
{
    auto large = std::make_shared<Large>();
    _compute(large->value);
    if (mpz_fits_slong_p(large->value))
        return mpz_get_si(large->value);
    BigInteger number;
    number.m_large = std::move(large);
    return number;
}

BigInteger BigInteger::FromDouble(double _value)
{
    // GMP has no infinity or NaN to convert to.
    if (!std::isfinite(_value))
        throw std::overflow_error("An endless number cannot be an integer");
    return Make([&](mpz_ptr _result) { mpz_set_d(_result, _value); });
}

std::optional<BigInteger> BigInteger::TryParsePlain(std::string_view _text)
{
    if (const std::optional<int64_t> small = TryParseLong(_text))
        return *small;
    _text = Trim(_text);
    const bool isNegative = _text.starts_with('-');
    const std::string digits(_text.substr(isNegative || _text.starts_with('+') ? 1 : 0));
    // The result of mpz_set_str is not looked at below, and it would skip spaces between digits,
    // so everything but digits has to be refused here.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const BigInteger magnitude = Make([&](mpz_ptr _result) { mpz_set_str(_result, digits.c_str(), 10); });
    // The negation ends in Make if it overflows or starts large, so a value that fits is small
    // again.
    return isNegative ? -magnitude : magnitude;
}

BigInteger BigInteger::Parse(std::string_view _text)
{
    if (_text.empty())
        return 0;
    const std::vector<std::string_view> pieces = Split(_text, _text.find('e') != std::string_view::npos ? "e" : "E");
    if (pieces.size() == 1)
        return ParseLeniently(_text);

    std::string_view mantissa = Trim(pieces[0]);
    const int sign = mantissa.starts_with('-') ? -1 : 1;
    mantissa.remove_prefix(sign < 0 || mantissa.starts_with('+') ? 1 : 0);
    // One sign only: the digits below would otherwise carry a second, and "--5e1" would read as 50.
    if (mantissa.starts_with('-') || mantissa.starts_with('+'))
        ThrowNoNumber(_text);
    // "1.5E+20" gives the digits 15 and the exponent 20, so shift is 20 + 1 - 2 = 19 and the
    // result 15 * 10^19. "1.2345e2" keeps three digits, has the shift -2 and reads as 123.
    const std::string digits = ReplaceAll(mantissa, ".", "");
    const int exponent = ParseInt(pieces[1]);
    if (exponent < 0 || exponent > LARGEST_TEXT_EXPONENT)
        ThrowNoNumber(_text);

    // One digit stands before the point, wherever the point is written; digits beyond the exponent are cut off.
    const std::optional<BigInteger> kept = TryParsePlain(digits.substr(0, exponent + 1));
    if (!kept)
        ThrowNoNumber(_text);
    const int64_t shift = exponent + 1 - std::ssize(digits);
    if (shift <= 0)
        return *kept * sign;
    // Digits that a power of ten scales are a 32-bit number, as the tables write them.
    if (*kept > std::numeric_limits<int>::max())
        throw std::overflow_error(Format("the digits of \"{0}\" do not fit 32 bits", _text.substr(0, 60)));
    return *kept * Pow(10, shift) * sign;
}

std::string BigInteger::ToString() const
{
    if (!m_large)
        return std::to_string(m_small);
    // Two more characters for the sign and the terminator. The size may be one too high, so the
    // string is built up to the terminator and not from the buffer's length.
    std::string digits(mpz_sizeinbase(m_large->value, 10) + 2, '\0');
    return mpz_get_str(digits.data(), 10, m_large->value);
}

std::string BigInteger::ToString(const BigInteger& _n, bool _currency, int64_t _limit)
{
    const BigInteger magnitude = _n * _n.Sign();
    // Below 1000 the group would be 0, and Pow would throw for the exponent -2.
    if (_limit < 1 || magnitude < 1000 || magnitude <= _limit)
        return _currency ? Format("{0:#,#0}", _n) : _n.ToString();

    // Through single precision, which puts 999,999,999 into the next unit as "0.99C".
    const int group = static_cast<int>(static_cast<float>(magnitude.Log10())) / 3;
    // 1,234,567 has the logarithm 6.09 and so group 2; divided by 10^4 it leaves 123, shown as
    // "1.23B". Division truncates toward zero, so a negative number keeps its sign and the same
    // digits.
    const int hundredths = (_n / Pow(10, 3 * group - 2)).ToInt();
    const int letter = '@' + group;
    // Group 1 is "A" and 26 is "Z". From group 64 on the code point needs two bytes in UTF-8.
    const std::string unit = letter < 0x80
                                 ? std::string{char(letter)}
                                 : std::string{char(0xc0 | (letter >> 6 & 0x1f)), char(0x80 | (letter & 0x3f))};
    return Format("{0:0.###}{1}", hundredths / 100.0, unit);
}

BigInteger BigInteger::Pow(const BigInteger& _value, int64_t _exponent)
{
    if (_exponent < 0)
        throw std::invalid_argument("A power's exponent is negative");
    // Kept for the run: every display text and every stat level asks for the same few powers again and again.
    static std::map<BigInteger, std::unordered_map<int64_t, BigInteger>> m_dicBigIntegerPow;
    std::unordered_map<int64_t, BigInteger>& powers = m_dicBigIntegerPow[_value];
    if (const auto found = powers.find(_exponent); found != powers.end())
        return found->second;
    // The logarithm times the exponent estimates the digits before GMP allocates them. Zero has no
    // logarithm and needs no check; a negative base is measured by its magnitude.
    if (_value != 0 && (_value * _value.Sign()).Log10() * static_cast<double>(_exponent) > MOST_DIGITS)
        throw std::overflow_error("A power is too large");
    return powers.emplace(_exponent, Make([&](mpz_ptr _result) { mpz_pow_ui(_result, View(_value), _exponent); }))
        .first->second;
}

float BigInteger::CalcPercentage(const BigInteger& _value, const BigInteger& _maxValue)
{
    // Multiplies first, since the integer quotient of 1 and 3 would be 0: 100000 / 3 is 33333,
    // which gives 33.333. A zero maximum throws, as does a quotient beyond 32 bits.
    return static_cast<float>((_value * 100000 / _maxValue).ToInt()) * 0.001f;
}

BigInteger BigInteger::Sqrt() const
{
    // GMP has no root for a negative number; here it is 0, and the root of 10 is 3.
    return Sign() <= 0 ? 0 : Make([&](mpz_ptr _result) { mpz_sqrt(_result, View(*this)); });
}

int BigInteger::Sign() const
{
    return m_large ? mpz_sgn(m_large->value) : (m_small > 0) - (m_small < 0);
}

int BigInteger::ToInt() const
{
    // ToLong throws for a large value, so m_small is valid afterwards.
    if (!std::in_range<int>(ToLong()))
        throw std::overflow_error(ToString() + " does not fit 32 bits");
    return static_cast<int>(m_small);
}

int64_t BigInteger::ToLong() const
{
    // Quotes the short form with a unit, as the full digits could run to thousands.
    if (m_large)
        throw std::overflow_error(ToString(*this) + " does not fit 64 bits");
    return m_small;
}

double BigInteger::ToDouble() const
{
    if (!m_large)
        return static_cast<double>(m_small);
    // Splits the value into a fraction and a power of two; a value beyond double's range comes out
    // as infinity.
    long exponent = 0;
    const double fraction = mpz_get_d_2exp(&exponent, m_large->value);
    return std::scalbln(fraction, exponent);
}

double BigInteger::Log10() const
{
    // Works beyond double's range, because the exponent is added as a logarithm: 1000 is 0.9765625
    // * 2^10. Zero gives minus infinity and a negative value NaN, so callers pass the magnitude.
    long exponent = 0;
    const double fraction = mpz_get_d_2exp(&exponent, View(*this));
    return std::log10(fraction) + static_cast<double>(exponent) * std::log10(2.0);
}

BigInteger operator+(const BigInteger& _a, const BigInteger& _b)
{
    // On overflow the wrapped sum is ignored and GMP adds again.
    if (int64_t sum = 0; !_a.m_large && !_b.m_large && !__builtin_add_overflow(_a.m_small, _b.m_small, &sum))
        return sum;
    return BigInteger::Make([&](mpz_ptr _result) { mpz_add(_result, BigInteger::View(_a), BigInteger::View(_b)); });
}

BigInteger operator-(const BigInteger& _a, const BigInteger& _b)
{
    if (int64_t rest = 0; !_a.m_large && !_b.m_large && !__builtin_sub_overflow(_a.m_small, _b.m_small, &rest))
        return rest;
    return BigInteger::Make([&](mpz_ptr _result) { mpz_sub(_result, BigInteger::View(_a), BigInteger::View(_b)); });
}

BigInteger operator*(const BigInteger& _a, const BigInteger& _b)
{
    if (int64_t product = 0; !_a.m_large && !_b.m_large && !__builtin_mul_overflow(_a.m_small, _b.m_small, &product))
        return product;
    return BigInteger::Make([&](mpz_ptr _result) { mpz_mul(_result, BigInteger::View(_a), BigInteger::View(_b)); });
}

BigInteger operator/(const BigInteger& _a, const BigInteger& _b)
{
    if (_b.Sign() == 0)
        throw std::domain_error("Division by zero");
    // The smallest int64_t divided by -1 is 2^63, which overflows, so that divisor takes the GMP
    // path.
    if (!_a.m_large && !_b.m_large && _b.m_small != -1)
        return _a.m_small / _b.m_small;
    return BigInteger::Make([&](mpz_ptr _result) { mpz_tdiv_q(_result, BigInteger::View(_a), BigInteger::View(_b)); });
}

BigInteger operator%(const BigInteger& _a, const BigInteger& _b)
{
    // The remainder has the sign of _a: -7 % 3 is -7 - (-2 * 3) = -1. A zero divisor throws in the
    // division.
    return _a - _a / _b * _b;
}

std::strong_ordering operator<=>(const BigInteger& _a, const BigInteger& _b)
{
    if (!_a.m_large && !_b.m_large)
        return _a.m_small <=> _b.m_small;
    // mpz_cmp promises only the sign of its result, which the comparison with 0 turns into an
    // ordering.
    return mpz_cmp(BigInteger::View(_a), BigInteger::View(_b)) <=> 0;
}

} // namespace Kel
