/*
 * Checks how cleared ranks multiply attack and health, and how the bonuses rolled for those ranks
 * are stored, counted, locked and graded. The fixture replaces both promotion tables with tiny
 * ones, so each expected number can be worked out from the rows in its constructor. Bonuses live
 * in numbered presets, and the preset in use feeds the stats.
 */
#include "game/GameTest.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/character/promotion/PlayerPromotionOpt.h"
#include "game/data/Balance.h"
#include "game/data/GameData.h"

namespace Kel {

namespace {

using enum eStatType;

class PromotionTest : public GameTest {
protected:
    PromotionTest()
    {
        UseTable<PlayerPromotion>("id,multiply_atk,multiply_hp\n1,1,1\n2,3,5\n3,4,6\n4,9,9\n");
        // A type_chance of 0 rules inc_hp out, and the grade_chance "0,1" rules out the first
        // grade, so a roll must give inc_gold from the second range, 3 to 5.
        UseTable<PlayerPromotionOpt>("id,type,type_chance,r1_range,r2_range,r3_range,grade_chance\n"
                                     "1,inc_hp,0,,,,1\n"
                                     "2,inc_gold,1,\"1,2\",\"3,5\",\"5,9\",\"0,1\"\n");
    }
};

TEST_F(PromotionTest, TheUnbrokenRunOfRanksMultipliesAttackAndHealth)
{
    const BigInteger attack = GameData::GetAtk(0);
    const BigInteger health = GameData::GetHp();
    PlayerPromotion::SetClear(2);
    // Rank 3 is still missing, so clearing rank 4 adds nothing yet: the factors stay 3 and 5 from
    // rank 2, not 9 and 9.
    PlayerPromotion::SetClear(4);
    EXPECT_EQ(GameData::GetAtk(0), attack * 3);
    EXPECT_EQ(GameData::GetHp(), health * 5);

    PlayerPromotion::SetClear(3);
    EXPECT_EQ(PlayerPromotion::GetCurrOpenID(), 4);
}

TEST_F(PromotionTest, OnlyTheBonusesOfClearedRanksInTheUsedPresetCount)
{
    PlayerPromotion::SetClear(2);
    // Rank 3 gets a bonus too but is not cleared. Ranks 1 and 2 count, 5 + 5 = 10, which the stat
    // reports in thousandths as 10'000.
    for (const int id : {1, 2, 3})
        PlayerPromotionOpt::SetOpt(2, id, inc_gold, 5);
    PlayerPromotionOpt::SetUsedSlot(2);
    PlayerPromotion::Save(false);
    PlayerPromotionOpt::Save(false);
    Restart();
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 10'000);

    PlayerPromotionOpt::SetUsedSlot(1);
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 0);
}

TEST_F(PromotionTest, ALockLeavesARankOutAndMakesTheRerollDearer)
{
    UseTable<Balance>("type,value\npromotion_opt_reset_chip,10\n");
    PlayerPromotion::SetClear(2);
    PlayerPromotionOpt::SetLock(1, 1, true);
    EXPECT_EQ(PlayerPromotionOpt::GetResetableList(1), std::vector{2});
    EXPECT_EQ(PlayerPromotionOpt::GetResetChip(1, 2), 30);
    EXPECT_EQ(PlayerPromotionOpt::GetResetChip(1, 1), 40);
}

TEST_F(PromotionTest, ARollLiesInItsGradeAndAValueInTwoRangesShowsTheHigher)
{
    // The roll is random, so it is repeated to reach the different values of the range.
    for (int i = 0; i < 30; ++i) {
        eRank rank{};
        eStatType statType{};
        int rolled = 0;
        PlayerPromotionOpt::GetRandom(rank, statType, rolled);
        ASSERT_EQ(statType, inc_gold);
        ASSERT_TRUE(rank == eRank::superior && rolled >= 3 && rolled <= 5);

        int stored = 0;
        PlayerPromotionOpt::SetOpt(1, 1, statType, rolled);
        PlayerPromotionOpt::GetOpt(1, 1, statType, stored, rank);
        // SetOpt() is given no grade, so GetOpt() works it out from the value: 3 and 4 lie in the
        // second range alone, while 5 also starts the third and reads as rare.
        EXPECT_EQ(rank, rolled == 5 ? eRank::rare : eRank::superior);
    }
}

} // namespace

} // namespace Kel
