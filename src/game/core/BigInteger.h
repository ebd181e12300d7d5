#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Kel {

/// An integer of any size: amounts, costs, hit points and stat totals. Values that fit 64 bits cost no allocation.
/// Division truncates toward zero. A zero divisor and a conversion that does not fit throw.
class BigInteger {
public:
    static constexpr int64_t DEFAULT_LIMIT = 999999;

    BigInteger() = default;
    BigInteger(std::signed_integral auto _value) : m_small(_value) {}
    /// Cuts the fraction off.
    static BigInteger FromDouble(double _value);

    /// Reads a table cell or a server text: plain, or with one digit before the point and an exponent ("1.5E+20").
    /// The empty text is 0.
    static BigInteger Parse(std::string_view _text);
    /// Reads a sign and decimal digits, and nothing else.
    static std::optional<BigInteger> TryParsePlain(std::string_view _text);

    /// Plain decimal digits.
    std::string ToString() const;
    /// For the player: in full up to the limit, grouped if _currency; above it with a unit letter, "1.23B".
    static std::string ToString(const BigInteger& _n, bool _currency = true, int64_t _limit = DEFAULT_LIMIT);

    static BigInteger Pow(const BigInteger& _value, int64_t _exponent);
    /// In steps of 0.001.
    static float CalcPercentage(const BigInteger& _value, const BigInteger& _maxValue);
    /// The floor of the root.
    BigInteger Sqrt() const;

    int Sign() const;
    int ToInt() const;
    int64_t ToLong() const;
    double ToDouble() const;
    double Log10() const;

    friend BigInteger operator+(const BigInteger& _a, const BigInteger& _b);
    friend BigInteger operator-(const BigInteger& _a, const BigInteger& _b);
    friend BigInteger operator*(const BigInteger& _a, const BigInteger& _b);
    friend BigInteger operator/(const BigInteger& _a, const BigInteger& _b);
    friend BigInteger operator%(const BigInteger& _a, const BigInteger& _b);
    friend std::strong_ordering operator<=>(const BigInteger& _a, const BigInteger& _b);
    friend bool operator==(const BigInteger& _a, const BigInteger& _b) { return (_a <=> _b) == 0; }

    BigInteger operator-() const { return 0 - *this; }
    BigInteger& operator+=(const BigInteger& _other) { return *this = *this + _other; }
    BigInteger& operator-=(const BigInteger& _other) { return *this = *this - _other; }
    BigInteger& operator*=(const BigInteger& _other) { return *this = *this * _other; }
    BigInteger& operator/=(const BigInteger& _other) { return *this = *this / _other; }
    BigInteger& operator++() { return *this += 1; }
    BigInteger& operator--() { return *this -= 1; }

private:
    struct Large;
    class View;

    template <class Compute>
    static BigInteger Make(Compute _compute);

    int64_t m_small = 0;
    /// Set only for a value beyond 64 bits. It never changes, so copies share it.
    std::shared_ptr<const Large> m_large;
};

} // namespace Kel
