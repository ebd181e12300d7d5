/*
 * Checks that a row's boss grows in attack and health, and computes the next attack from whole
 * powers of e, written as a fraction of two integers.
 */
#include "game/dungeons/ghost/DungeonGhostTomb.h"

#include <numbers>

namespace Kel {

KEL_TABLE(DungeonGhostTomb)

namespace {

constexpr float ATK_EXPONENT = 1.2f;
constexpr int64_t E_NUMERATOR = 27182818284590451;
constexpr int64_t E_DENOMINATOR = 10000000000000000;

} // namespace

void DungeonGhostTomb::CheckBook(const Book& _book)
{
    _book.CheckWaves();
    BigInteger raised = _book.atk;
    GetNextAtk(raised);
    TableInfo::Expect(raised > _book.atk && _book.atk_inc_delay_sec > 0, "an attack that grows");
    TableInfo::Expect(_book.GetNextHp(_book.hp) > _book.hp, "lines that grow");
}

void DungeonGhostTomb::GetNextAtk(BigInteger& _atk)
{
    if (_atk < 1)
        return;
    // This is ln(atk) * 1.2, rounded: an attack of 100 gives 4.605 * 1.2 = 5.53, so the power is 6
    // and the new attack about 403.
    const int64_t power = std::lrint(_atk.Log10() * std::numbers::ln10 * ATK_EXPONENT);
    _atk = BigInteger::Pow(E_NUMERATOR, power) / BigInteger::Pow(E_DENOMINATOR, power);
}

} // namespace Kel
