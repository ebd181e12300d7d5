/*
 * Supplies table-based sine and cosine, random numbers, and series, roots and factorials on
 * BigInteger. Sin and Cos share LookUp, which reads tables filled at static initialization, while
 * the random functions pass through to Random.
 */
#include "game/core/Math.h"

#include "engine/core/Random.h"

namespace Kel {

namespace {

constexpr int HALF_TURN = 180;
using Table = std::array<float, HALF_TURN + 1>;

Table MakeTable(double (*_function)(double))
{
    Table table;
    // Rounding to four decimals makes values such as the cosine of 90 degrees exactly 0.
    for (int degree = 0; degree <= HALF_TURN; ++degree)
        table[degree] = static_cast<float>(std::round(_function(degree * M_PI / HALF_TURN) * 10000) / 10000);
    return table;
}

const Table SIN_TABLE = MakeTable(&sin);
const Table COS_TABLE = MakeTable(&cos);

float LookUp(const Table& _table, float _radian)
{
    // The added 360 brings negative angles into range: -30 becomes 330, read as minus entry 150, a
    // sine of -0.5.
    const int degree = (static_cast<int>(_radian * 57.29578f) % 360 + 360) % 360;
    return degree < HALF_TURN ? _table[degree] : -_table[degree - HALF_TURN];
}

} // namespace

float Math::Sin(float _radian)
{
    return LookUp(SIN_TABLE, _radian);
}

float Math::Cos(float _radian)
{
    return LookUp(COS_TABLE, _radian);
}

void Math::RandSeed(int _seed)
{
    Random::Seed(_seed);
}

int Math::GetRand(int _min, int _max)
{
    // The added 1 lets _max itself be drawn; at INT32_MAX it would overflow.
    return _max < INT32_MAX ? Random::Range(_min, _max + 1) : Random::Range(_min, _max);
}

float Math::GetRand(float _min, float _max)
{
    return Random::Range(_min, _max);
}

BigInteger Math::ArithmeticSequenceSum(const BigInteger& _a, const BigInteger& _d, int64_t _n)
{
    return _n * (2 * _a + (_n - 1) * _d) / 2;
}

BigInteger Math::GeometricSequenceSum(const BigInteger& _a, const BigInteger& _r, int64_t _n)
{
    return GeometricSequenceSumEx(_a, _r, 1, _n);
}

BigInteger Math::GeometricSequenceSumEx(const BigInteger& _a, const BigInteger& _r, const BigInteger& _divide,
                                        int64_t _n)
{
    if (_n <= 0)
        return 0;
    const BigInteger divisorPower = BigInteger::Pow(_divide, _n);
    // Multiplies before dividing, to truncate only once: 8, 3, 2 and three terms give 8 * 19 / 4 =
    // 38, which is 8 + 12 + 18.
    return _a * (BigInteger::Pow(_r, _n) - divisorPower) / ((_r - _divide) * (divisorPower / _divide));
}

BigInteger Math::BigIntegerSqrt(const BigInteger& _n)
{
    if (_n <= 0 || _n > INT64_MAX)
        return _n.Sqrt();
    // Rounds to the nearest whole number, so 8 gives 3, which IsBigIntegerSqrt rejects, as it
    // tests for the floor.
    return std::llrint(std::sqrt(static_cast<float>(_n.ToLong())));
}

bool Math::IsBigIntegerSqrt(const BigInteger& _n, const BigInteger& _root)
{
    return _root * _root <= _n && _n < (_root + 1) * (_root + 1);
}

BigInteger Math::Factorial(int _a)
{
    // Stays 1 for 0, 1 and negative input.
    BigInteger product = 1;
    for (int factor = 2; factor <= _a; ++factor)
        product *= factor;
    return product;
}

} // namespace Kel
