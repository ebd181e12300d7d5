/*
 * Checks BigInteger where plain 64-bit numbers fail, then how it reads table cells and how it
 * shortens large amounts for display. The last two tests are lists of input and expected text, so
 * a new case is one more row.
 */
#include "game/GameTest.h"

#include "game/core/BigInteger.h"

namespace Kel {

namespace {

TEST(BigInteger, ArithmeticIsExactAcrossTheEdgeOfSixtyFourBits)
{
    const BigInteger most = INT64_MAX;
    const BigInteger least = INT64_MIN;
    EXPECT_EQ((most + 1).ToString(), "9223372036854775808");
    // In 64 bits, INT64_MIN / -1 overflows, and the remainder below is undefined in C++ for the
    // same reason; here both have exact results.
    EXPECT_EQ((least / -1).ToString(), "9223372036854775808");
    EXPECT_EQ(least % -1, 0);
    // The product needs far more than 64 bits, but the quotient fits again. ToLong() throws when a
    // value does not fit, instead of wrapping.
    EXPECT_EQ((most * most / most).ToLong(), INT64_MAX);
    EXPECT_EQ(((least - 2) / 10).ToString(), "-922337203685477581");
    EXPECT_LT(least - 1, least);
    EXPECT_ANY_THROW((most + 1).ToLong());
    EXPECT_ANY_THROW(most * most / 0);
}

TEST(BigInteger, ReadsCells)
{
    // An empty cell is 0. With an exponent the digits are scaled and the rest is cut, not rounded:
    // 1.23456E+2 gives 123. 12E0 gives 1, as if it were written 1.2E0. The digits 2147483647 are
    // the largest that may still be scaled up.
    const std::pair<const char*, const char*> cases[] = {{"", "0"},
                                                         {"12345", "12345"},
                                                         {"1.5E+20", "150000000000000000000"},
                                                         {"1.23456E+2", "123"},
                                                         {"12E0", "1"},
                                                         {"-2.5e3", "-2500"},
                                                         {"+1.5E+3", "1500"},
                                                         {"-2.147483647E+10", "-21474836470"},
                                                         {"1.23456789012E+11", "123456789012"}};
    for (const auto& [cell, digits] : cases)
        EXPECT_EQ(BigInteger::Parse(cell).ToString(), digits) << cell;
    for (const char* cell : {"many", "--5e1", "+-5e1"})
        EXPECT_ANY_THROW(BigInteger::Parse(cell)) << cell;
    // Digits that are scaled up must fit 32 bits; those that are only cut need not.
    for (const char* cell : {"2.147483648E+10", "-1.23456789012E+20"})
        EXPECT_THROW(BigInteger::Parse(cell), std::overflow_error) << cell;
}

TEST(BigInteger, ShowsUnitLettersAboveTheLimit)
{
    // Each row holds the value, the limit and the text. A value up to the limit is written out;
    // above it A stands for thousands, B for millions and C for thousands of millions. Decimals
    // are cut to two, so 999999 becomes 999.99A. The limit applies to the size without the sign,
    // 999 is too small for a letter even above its limit, and a limit of 0 turns letters off.
    const std::tuple<int, int, const char*> cases[] = {{999999, 999999, "999,999"},
                                                       {1000000, 999999, "1B"},
                                                       {-1234567, 999999, "-1.23B"},
                                                       {1500000, 999999, "1.5B"},
                                                       {999990000, 999999, "999.99B"},
                                                       {999999999, 999999, "0.99C"},
                                                       {999, 1, "999"},
                                                       {1000, 1, "1A"},
                                                       {999999, 9999, "999.99A"},
                                                       {2000000000, 0, "2,000,000,000"}};
    for (const auto& [value, limit, shown] : cases)
        EXPECT_EQ(BigInteger::ToString(value, true, limit), shown);
}

} // namespace

} // namespace Kel
