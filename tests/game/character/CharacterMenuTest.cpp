/*
 * Drives the character menu through its touch paths and then checks levels, money, stats and
 * telemetry. Tests hand out an exact amount of money, open the panel, and send commands that tap,
 * hold or look for named nodes. Several then call Restart, so that what they read afterwards comes
 * from the save and not from memory. The hold tests matter most: a held button buys many times but
 * is settled once, whether it ends by release, by running short, or by the screen going away under
 * it.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "game/character/ScreenTest.h"
#include "game/character/growth/PlayerAbility.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/character/growth/PlayerPotentiality.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/character/promotion/PlayerPromotionOpt.h"
#include "game/data/Balance.h"
#include "game/data/GameData.h"
#include "game/data/PlayerExpTable.h"
#include "game/online/ServerClock.h"
#include "game/online/telemetry/Telemetry.h"
#include "tools/drive/ScreenReader.h"

namespace Kel {

namespace {

using enum eItemType;

class CharacterMenuTest : public CharacterScreenTest {
protected:
    // Every test starts at player level 200, which is why the expected experience and stat points
    // below are counted from there.
    CharacterMenuTest() { ReachLv(200); }
    void OpenMenu() { Do("layout Panel/CharacterPanel"); }
};

TEST_F(CharacterMenuTest, AHoldBuysUntilTheGoldIsShortAndTheReleaseSaves)
{
    // This pays for exactly 29 levels from level 0. The second step buys several levels at a time,
    // and the nine left over after level 20 are less than one step, so their price stays unspent.
    Give(gold, PlayerAbility::GetLvupGold(1, 29));
    OpenMenu();
    Do("tidy");
    Do("tap Steps/Tab2");
    Do("hold Abilities/Row1/Lvup 2");
    Restart();

    EXPECT_EQ(PlayerAbility::GetLv(1), 20);
    EXPECT_EQ(Item::Get(gold), PlayerAbility::GetLvupGold(1, 9));
}

TEST_F(CharacterMenuTest, ReachingAMaximumUnlocksTheRowThatWaitsForIt)
{
    // The first ability is complete after one level, so a single tap is enough to meet the
    // open_limit_id of the second.
    UseTable<PlayerAbility>(
        "id,name_id,open_limit_id,max_lv,stat_type,lvup_value\n1,2501001,0,1,atk,1\n2,2501002,1,9,hp,1\n");
    Give(gold, 100);
    OpenMenu();
    Do("absent Abilities/Row2/Lvup");
    Do("tap Abilities/Row1/Lvup");
    Do("tap Abilities/Row2/Lvup");
    EXPECT_EQ(PlayerAbility::GetLv(2), 1);
}

TEST_F(CharacterMenuTest, NewLevelsGrantPointsAndRenewTheWorthOfPotentiality)
{
    PlayerGrowth::SetLv(1, 100);
    PlayerPotentiality::SetLv(1, 1, 10);
    // Reports wait for the server's time, which the title has read before any menu opens.
    ServerClock::Synchronize(DateTime::UtcNow());
    const BigInteger before = PlayerGrowth::GetStatValue(eStatType::atk);
    // Pays for the two levels from 200 to 202 with one exp over, which shows that the hold stops
    // when it can't pay for a third.
    Give(exp, User::GetLvupNeedExp(200) + User::GetLvupNeedExp(201) + 1);
    OpenMenu();
    Do("hold LevelUp 1");

    EXPECT_EQ(User::GetLv(), 202);
    EXPECT_EQ(Item::Get(exp), 1);
    // Points come from the rows of the levels that were left, 200 and 201, and not from the row of
    // the level reached.
    EXPECT_EQ(Item::Get(stat_point),
              PlayerExpTable::GetBook(200).add_stat_point + PlayerExpTable::GetBook(201).add_stat_point);
    EXPECT_GT(PlayerGrowth::GetStatValue(eStatType::atk), before);

    // The whole hold is one change of level, from where it began.
    std::vector<Json> levelChanges;
    for (const std::string& line : Telemetry::GetSink(Telemetry::eSink::collector).Latest())
        if (const Json report = Json::Parse(line); report["kind"].AsText() == "resource_change")
            levelChanges.push_back(report["fields"]);
    ASSERT_EQ(levelChanges.size(), 1u);
    EXPECT_EQ(levelChanges[0]["level_before"].AsInt(), 200);
    EXPECT_EQ(levelChanges[0]["level_after"].AsInt(), 202);
    EXPECT_EQ(levelChanges[0]["money_amount"].AsInt(),
              (User::GetLvupNeedExp(200) + User::GetLvupNeedExp(201)).ToLong());
}

TEST_F(CharacterMenuTest, AHoldThatOutlivesTheGameKeepsItsLevelsWithWhatTheyCost)
{
    // Far more than three seconds of holding can spend, so the hold is still buying when the game
    // ends.
    Give(exp, BigInteger::Pow(10, 30));
    OpenMenu();
    const Vec2 button = *ScreenReader::FindTouchPoint(*ScreenReader().Find("LevelUp").node);
    // Pressed through Input and not with the hold command, because that would also release the
    // button and settle the purchase.
    Input::Press(button);
    Run(3);
    // What a stage treasure does in the middle of the hold; then the game is gone before the release.
    Item::Save(false);
    Restart();

    EXPECT_GT(User::GetLv(), 200);
    // Takes the points of rows 200 up to the one below the level reached. Levels and points must
    // come back in step; if one were saved without the other, this would differ.
    EXPECT_EQ(Item::Get(stat_point),
              PlayerExpTable::GetTotalStatPoint(User::GetLv() - 1) - PlayerExpTable::GetTotalStatPoint(199));
}

TEST_F(CharacterMenuTest, GrowthTakesAPointALevelAndAPaidResetRefundsThem)
{
    Give(stat_point, 4);
    OpenMenu();
    Do("tap Tabs/Tab2");
    Do("tidy");
    // The hold puts all four points into the first row, so the tap on the second has nothing left
    // to spend.
    Do("hold Growths/Row1/Lvup 1");
    Do("tap Growths/Row2/Lvup");
    Do("expect Toast Not enough");
    EXPECT_EQ(PlayerGrowth::GetTotalLv(), 4);

    // Exactly the price of one reset, so the balance of 0 after Restart proves that it was charged
    // and saved.
    Give(dia, Balance::GetValue(eBalanceType::stat_point_reset_dia));
    Do("tap Reset");
    Do("tap Pay");
    Restart();
    EXPECT_EQ(PlayerGrowth::GetTotalLv(), 0);
    EXPECT_EQ(Item::Get(dia), 0);
    // The refund is the table's total for level 200, not the four points handed out above.
    EXPECT_EQ(Item::Get(stat_point), PlayerExpTable::GetTotalStatPoint(200));
}

TEST_F(CharacterMenuTest, APotentialitySlotTakesFourRollsUntilItIsReset)
{
    // Dust for five rolls, one more than a slot takes, so the Roll button goes away because the
    // slot is full and not for want of dust.
    Give(dragon_dust, 5 * PlayerPotentiality::GetLvupDragonDust(2));
    Give(chip, Balance::GetValue(eBalanceType::potentiality_reset_chip));
    OpenMenu();
    Do("tap Tabs/Tab2");
    Do("tap Potential");
    Do("tap Slots/Tab2");
    for (int roll = 0; roll < PlayerPotentiality::MAX_SLOT_LVUP_CNT; ++roll)
        Do("tap Roll");
    Do("absent Roll");
    Do("tidy");
    EXPECT_EQ(Item::Get(dragon_dust), PlayerPotentiality::GetLvupDragonDust(2));

    Do("tap PopupPlayerPotentiality/Reset");
    // No dia was given, so this choice must leave the four rolls as they are; the chips then pay
    // for the reset.
    Do("tap Dia");
    Do("tidy");
    EXPECT_EQ(PlayerPotentiality::GetUsedCnt(2), 4);
    Do("tap Chip");
    EXPECT_EQ(PlayerPotentiality::GetUsedCnt(2), 0);
    EXPECT_EQ(Item::Get(chip), 0);
}

TEST_F(CharacterMenuTest, AHeldRerollSparesLockedBonusesAndStopsAtAMythicOne)
{
    // The only bonus that can be rolled is inc_gold at the sixth grade with a value of 7, so the
    // first reroll already meets the stopping condition.
    UseTable<PlayerPromotionOpt>("id,type,type_chance,r6_range,grade_chance\n1,inc_gold,1,\"7,7\",\"0,0,0,0,0,1\"\n");
    PlayerPromotion::SetClear(2);
    // Sets the first bonus to something the table can't roll, so that it can be told apart
    // afterwards if the lock fails.
    PlayerPromotionOpt::SetOpt(1, 1, eStatType::inc_exp, 3);
    Give(chip, 1000);
    OpenMenu();
    Do("tap Tabs/Tab3");
    Do("expect Ranks/Row3/Challenge");
    Do("tidy");
    Do("tap Bonus");
    Do("tap Bonuses/Row1");
    Do("tidy");
    // Two seconds leave time for more rerolls, but the chips below show that one was paid for.
    Do("hold Reroll 2");
    Do("expect PopupOK");
    Restart();

    PlayerPromotion::SetClear(2);
    // The sums are built again from the options that were loaded. An option's value counts in
    // thousandths, so 3 reads as 3'000.
    PlayerPromotionOpt::ResetStatValue();
    EXPECT_EQ(Item::Get(chip), 1000 - PlayerPromotionOpt::GetResetChip(1, 1));
    EXPECT_EQ(PlayerPromotionOpt::GetStatValue(eStatType::inc_exp), 3'000);
    EXPECT_EQ(PlayerPromotionOpt::GetStatValue(eStatType::inc_gold), 7'000);
}

TEST_F(CharacterMenuTest, AHeldRerollCutShortByTheBackKeyOrANewSceneSettlesWhatItSpent)
{
    // Rolls stay at the first grade, so no mythic bonus ends the hold before it is cut short.
    UseTable<PlayerPromotionOpt>("id,type,type_chance,r1_range,grade_chance\n1,inc_gold,1,\"7,7\",1\n");
    PlayerPromotion::SetClear(1);
    // Reports wait for the server's time, which the title has read before any menu opens.
    ServerClock::Synchronize(DateTime::UtcNow());
    const std::pair<const char*, std::function<void()>> ends[] = {{"the back key", [this] { Do("back"); }},
                                                                  {"a new scene", [this] {
                                                                       Scene::Load("Logo");
                                                                       Run(0.1f);
                                                                   }}};
    // Reports of the first round are still in the sink in the second, so the expected number grows
    // by one each round.
    size_t reported = 0;
    for (const auto& [end, cut] : ends) {
        SCOPED_TRACE(end);
        // The round before has turned this bonus into inc_gold, so it is put back, and the sums
        // with it, before the menu opens.
        PlayerPromotionOpt::SetOpt(1, 1, eStatType::inc_exp, 3);
        PlayerPromotionOpt::ResetStatValue();
        // The balance must be exactly 1000 in both rounds, because the amount spent is worked out
        // from 1000 below.
        Give(chip, 1000);
        OpenMenu();
        Do("tap Tabs/Tab3");
        Do("tap Bonus");
        EXPECT_EQ(GameData::GetStatValue(eStatType::inc_exp), 3'000);

        Do("press Reroll");
        Run(1);
        cut();
        // The finger lifts after the popup has gone, and this late release must not settle the
        // hold a second time.
        Do("release");
        ASSERT_FALSE(Popup::IsShowing());

        // The sums follow the rolled options at once, not at the next opening.
        EXPECT_EQ(GameData::GetStatValue(eStatType::inc_exp), 0);
        EXPECT_EQ(GameData::GetStatValue(eStatType::inc_gold), 7'000);
        // And the whole hold is reported once, with all that it spent.
        std::vector<Json> spendings;
        for (const std::string& line : Telemetry::GetSink(Telemetry::eSink::collector).Latest())
            if (const Json report = Json::Parse(line); report["kind"].AsText() == "money_change")
                spendings.push_back(report["fields"]["entries"][0]);
        ASSERT_EQ(spendings.size(), ++reported);
        EXPECT_EQ(spendings.back()["change_name"].AsText(), "Promotion_Bonus");
        EXPECT_GT(spendings.back()["amount"].AsInt(), 0);
        EXPECT_EQ(spendings.back()["amount"].AsInt(), 1000 - Item::Get(chip).ToLong());
    }
}

} // namespace

} // namespace Kel
