/*
 * Checks the arithmetic of the four ways to grow: abilities bought with gold, growth bought with
 * points, potentiality rolled on top of growth, and weapon mastery. Short tables fix the values
 * per level, so that each expected number can be worked out by hand. Stats are compared in
 * thousandths, either from the class itself or as the sum that GameData keeps. Levels are set
 * directly, without screens or payment.
 */
#include "game/GameTest.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/character/growth/PlayerAbility.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/character/growth/PlayerPotentiality.h"
#include "game/character/growth/WeaponMastery.h"
#include "game/data/GameData.h"
#include "game/data/User.h"
#include "game/missions/contents/ContentsMap.h"

namespace Kel {

namespace {

using enum eStatType;

class GrowthTest : public GameTest {
protected:
    GrowthTest()
    {
        // Ability 1 gives 1 for each level below 100 and 2 from 100 on; ability 2 waits until
        // ability 1 is complete.
        UseTable<PlayerAbility>("id,open_limit_id,max_lv,stat_type,lvup_range,lvup_value\n"
                                "1,0,200,atk,\"0,100\",\"1,2\"\n"
                                "2,1,200,hp,,0.7\n");
        UseTable<PlayerGrowth>(
            "id,max_lv,stat_type,base_value,lvup_value\n"
            "1,99,atk,2,10\n2,99,hp,1,1\n3,99,mp,1,1\n4,99,dodge,1,1\n5,99,critical,1,1\n6,99,accuracy,3,9\n");
        // The place of the weight in a list is the number of levels gained, so these rolls give 1,
        // 2, 3 and 6.
        UseTable<PlayerPotentiality>("id,chance_1,chance_2,chance_3,chance_4\n"
                                     "1,\"0,1\",\"0,0,1\",\"0,0,0,1\",\"0,0,0,0,0,0,1\"\n");
        UseTable<WeaponMastery>("weapon_type,lvup_exp_threshold,stat_type,stat_lvup_val,max_lv\n"
                                "1,100,inc_atk,2,3\n2,100,inc_atk,5,9\n");
    }
};

TEST_F(GrowthTest, AbilityPricesFollowTheCurveOfTheirId)
{
    UseTable<PlayerAbility>("id,max_lv,lvup_value\n1,999,1\n2,999,1\n3,999,1\n4,999,1\n5,999,1\n6,999,1\n7,999,1\n");
    // Ten levels from 0 cost the sum of 1, 3, 6 and so on up to 55, each being the price of one
    // level.
    EXPECT_EQ(PlayerAbility::GetLvupGold(1, 10), 220);

    const int cases[][3] = {{1, 0, 1},     {1, 9, 55}, {3, 98, 5051}, {4, 2, 6},     {4, 98, 5430},
                            {5, 9, 10000}, {6, 0, 98}, {6, 9, 98050}, {7, 9, 100000}};
    for (const auto& [id, lv, gold] : cases) {
        PlayerAbility::SetLv(id, lv);
        EXPECT_EQ(PlayerAbility::GetLvupGold(id, 1), gold) << "ability " << id << " at " << lv;
    }
}

TEST_F(GrowthTest, TheBracketOfThePresentLevelValuesEveryLevel)
{
    EXPECT_EQ(PlayerAbility::GetValue(1, 99), 99'000);
    // Passing into a new bracket revalues the earlier levels too: 100 * 2, not 99 * 1 + 2.
    EXPECT_EQ(PlayerAbility::GetValue(1, 100), 200'000);
    // A level's 0.7 is kept as 699 thousandths and then multiplied, so ten levels give 6'990 and
    // not 7'000.
    EXPECT_EQ(PlayerAbility::GetValue(2, 10), 6'990);
}

TEST_F(GrowthTest, AStepStopsAtTheMaximumWhichUnlocksTheNextAbility)
{
    PlayerAbility::SetLvupStep(5);
    // Step 5 stands for 100 levels, cut to the 3 that remain once the level is 197 of 200.
    EXPECT_EQ(PlayerAbility::GetNextAddLv(1), 100);
    PlayerAbility::SetLv(1, 197);
    EXPECT_EQ(PlayerAbility::GetNextAddLv(1), 3);
    EXPECT_TRUE(PlayerAbility::IsLocked(2));

    PlayerAbility::AddLv(1, 100);
    EXPECT_EQ(PlayerAbility::GetLv(1), 200);
    EXPECT_FALSE(PlayerAbility::IsLocked(2));
}

TEST_F(GrowthTest, AServerCopyReplacesTheStatsOfTheDeviceCopy)
{
    const BigInteger baseAtk = GameData::GetStatValue(atk);
    const BigInteger baseHp = GameData::GetStatValue(hp);
    PlayerAbility::SetLv(1, 5);
    PlayerGrowth::SetLv(1, 5);
    // Five ability levels give 5 and five growth levels give 10, both to atk.
    EXPECT_EQ(GameData::GetStatValue(atk), baseAtk + 15'000);

    // Ability 1 is left out, 77 is in no table, and 2 comes twice. Loading has to take back the
    // atk given before, skip 77, and let the last entry for 2 win.
    constexpr std::string_view COPY = R"({"items":[{"id":2,"lv":7},{"id":77,"lv":1},{"id":2,"lv":1}]})";
    ASSERT_TRUE(PlayerAbility::StringToSaveData(COPY, false));
    ASSERT_TRUE(PlayerGrowth::StringToSaveData(COPY, false));
    EXPECT_EQ(GameData::GetStatValue(atk), baseAtk);
    EXPECT_EQ(GameData::GetStatValue(hp), baseHp + 699 + 1000);
    EXPECT_EQ(PlayerAbility::SaveDataToString(false), R"({"items":[{"id":2,"lv":1}]})");
}

TEST_F(GrowthTest, EachRollDrawsFromItsOwnListAndAResetGivesTheRollsBack)
{
    // The totals run 1, 3 and 6; the fourth roll would make 12 and is held at 10.
    for (const int expected : {1, 3, 6, 10}) {
        PlayerPotentiality::Roll(1);
        EXPECT_EQ(PlayerPotentiality::GetLv(1, 5), expected);
    }
    EXPECT_EQ(PlayerPotentiality::GetUsedCnt(1), 4);

    PlayerPotentiality::SetLv(2, 5, 4);
    PlayerPotentiality::Reset(1);
    EXPECT_EQ(PlayerPotentiality::GetUsedCnt(1), 0);
    // Slot 2 keeps its 4 levels, as a reset clears one slot and not the others.
    EXPECT_EQ(PlayerPotentiality::GetTotalLv(5), 4);
}

TEST_F(GrowthTest, PotentialityCountsFromTheDragonNestAndSurvivesARestart)
{
    const int openLv = ContentsMap::GetBook(eContentsType::dragon_nest).open_lv;
    User::SetLv(openLv);
    PlayerGrowth::SetLv(1, 10);
    PlayerPotentiality::SetLv(1, 1, 4);
    // Ten levels at 2 each. At the very level that opens the dragon nest, potentiality adds
    // nothing yet.
    EXPECT_EQ(PlayerGrowth::GetStatValue(atk), 20'000);

    User::SetLv(openLv + 100);
    PlayerPotentiality::SetLv(2, 1, 1);
    // A hundred levels later the two slots count together as 5 levels and bring 50'000 more.
    EXPECT_EQ(PlayerGrowth::GetStatValue(atk), 70'000);
    EXPECT_EQ(PlayerGrowth::GetValue(6, 1), 3'000);

    User::Save(false);
    PlayerGrowth::Save(false);
    PlayerPotentiality::Save(false);
    // The bonus depends on player level, growth and potentiality together, so all three are saved
    // before the restart and the sum must come out the same.
    Restart();
    EXPECT_EQ(PlayerGrowth::GetStatValue(atk), 70'000);
}

TEST_F(GrowthTest, MasteriesKeepTheirSurplusAddUpAndOpenFrames)
{
    UseTable<PhotoFrame>("id,open_condition,open_condition_val\n1,,0\n2,claw_mastery_lv,3\n");
    // The scythe's maximum is 3, so 8 is cut to 3. That would be enough for the frame, but the
    // frame asks for the claw.
    WeaponMastery::SetLv(eEquipType::scythe, 8);
    EXPECT_FALSE(PhotoFrame::IsOpen(2));
    WeaponMastery::SetLv(eEquipType::claw, 2);
    // Experience alone doesn't raise the level; AddLv does. Going from 2 to 3 takes 300 of the 450
    // and keeps 150.
    WeaponMastery::AddExp(eEquipType::claw, 450);
    WeaponMastery::AddLv(eEquipType::claw);

    EXPECT_TRUE(PhotoFrame::IsOpen(2));
    EXPECT_EQ(GameData::GetStatValue(inc_atk), 3 * 2'000 + 3 * 5'000);
    EXPECT_TRUE(WeaponMastery::IsDirty);
    EXPECT_EQ(WeaponMastery::SaveDataToString(false),
              R"({"items":[{"id":1,"exp":"0","lv":3},{"id":2,"exp":"150","lv":3}]})");
}

} // namespace

} // namespace Kel
