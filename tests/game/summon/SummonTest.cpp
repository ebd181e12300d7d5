/*
 * Checks summoning from the points and levels of a group, through the rolled result, to the popups
 * that reveal it. The fixture's tables make each roll certain, so that counts can be exact;
 * UseBonus() picks the outcome. Resolve() runs a summon without any screen, while the popup tests
 * go through the store or show the reveal directly and then close it, let it run or restart the
 * game. Tests that repeat summons in a loop clear the summon's progress each time, as levels and
 * misses would otherwise carry over.
 */
#include "game/battle/hud/GameTouchMgr.h"
#include "game/data/Balance.h"
#include "game/equipment/relics/Relic.h"
#include "game/summon/SummonScreenTest.h"
#include "game/summon/draw/EquipDraw.h"
#include "game/summon/draw/EquipGachaTable.h"
#include "game/summon/draw/PaidSummon.h"
#include "game/summon/draw/PopupPaidSummon.h"
#include "game/summon/levels/PopupEquipGachaLvReward.h"
#include "game/summon/store/ShopPanel.h"

namespace Kel {

namespace {

using enum eSummonGroup;
constexpr eItemType DIA = eItemType::dia;

class SummonTest : public SummonScreenTest {
protected:
    SummonTest()
    {
        // need_pt is what it takes to get from the level below to this one, starting from level 0:
        // 10, then 20, then 30, or 60 points for all three.
        UseTable<Summon>("group,lv,need_pt,reward_id,reward_cnt\n1,1,10,105,2\n1,2,20,106,1\n1,3,30,107,1");
        // Each level gives a single rank: 1, 2 and then 6. Rank 5 is left out, so a card of that
        // rank can be traced to a boost.
        UseTable<EquipGachaTable>("lv,r1,r2,r3,r4,r5,r6,s1,s2,s3,s4\n1,100,0,0,0,0,0,100,0,0,0\n2,0,100,0,0,0,0,100,0,"
                                  "0,0\n3,0,0,0,0,0,100,100,0,0,0");
        UseTable<Balance>("type,value\nweapon_summon_1_dia,30\nweapon_summon_11_dia,300\nweapon_summon_33_dia,"
                          "900\nrelic_summon_11_dia,1000\n"
                          "daily_free_summon_cnt,2\nfree_summon_ads_delay_sec,300\nfree_summon_gain_max_cnt,12\n"
                          "jackpot_min_dia,100\njackpot_max_dia,1000\nhellfire_trigger_val,3");
        // Keeps hellfires and other bonuses out of the tests that do not ask for one.
        UseBonus("hellfire_star_0");
    }

    /// Makes the outcome of that column certain. A boost raises two cards to the rank.
    void UseBonus(std::string_view _column, int _rank = 5)
    {
        UseTable<EquipGachaBoost>(
            Format("{0},boost_cnt,boost_cnt_chance,rank,rank_chance,star,star_chance\n100,2,100,{1},100,1,100", _column,
                   _rank));
    }

    static PaidSummon Resolve(int _cnt) { return PaidSummon::Resolve(scythe, {eEquipType::scythe}, _cnt, true); }
    static Node& OpenStore() { return OpenPanel("Panel/ShopPanel"); }
};

TEST_F(SummonTest, PointsRaiseSeveralLevelsAndGoOnAtTheTop)
{
    int rewardEvents = 0;
    Summon::RewardStatusChanged(scythe).Add([&] { ++rewardEvents; });
    EXPECT_FALSE(Summon::AddPoint(scythe, 9));
    // 9 + 51 = 60 = 10 + 20 + 30, so one call climbs all three levels and tells of the reward
    // once. The 500 points after it still count in the total, though there is no level left to
    // gain.
    EXPECT_TRUE(Summon::AddPoint(scythe, 51));
    EXPECT_FALSE(Summon::AddPoint(scythe, 500));
    EXPECT_EQ(Summon::GetLv(scythe), 3);
    EXPECT_EQ(Summon::GetTotalPoint(scythe), 560);
    EXPECT_EQ(rewardEvents, 1);

    // The level of the odds counts from 0, so three rows end at 2, and anything above is brought
    // down to that.
    Summon::SetSettingLv(scythe, 99);
    EXPECT_EQ(Summon::GetSettingLv(scythe), 2) << "the odds have three rows";
    // A reward of two comes as two entries of one piece each, not as one entry of two.
    EXPECT_EQ(Summon::ApplyRewarded(scythe, 1), std::vector(2, ItemData(eItemType::equip, 105, 1)));
    EXPECT_TRUE(Summon::IsReadyToReward(scythe));
}

TEST_F(SummonTest, ALevelRewardIsClaimedOnceAndOnlyWhenReached)
{
    // Exactly the 10 points of level 1, and none towards level 2.
    Summon::AddPoint(scythe, 10);
    Popup::Make<PopupEquipGachaLvReward>().Show(scythe);
    RunFor(0.5f);
    // This node belongs to the list's popup and stays in use below, when the reward's popup has
    // opened above it and been closed again.
    Node& levels = Popup::GetShowing().back()->GetNode().Get("Levels");
    EXPECT_FALSE(levels.Get("Content/Row2/Claim").IsActiveInHierarchy()) << "level 2 is not reached";
    TapOnPopup("Levels/Content/Row1/Claim");
    TapOnPopup("OK");
    EXPECT_FALSE(levels.Get("Content/Row1/Claim").IsActiveInHierarchy());

    Restart();
    EXPECT_EQ(Equip::GetCount(105), 2);
    EXPECT_TRUE(Summon::IsRewarded(scythe, 1));
    EXPECT_FALSE(Summon::IsReadyToReward(scythe));
}

TEST_F(SummonTest, TheRewardListOpensAtTheFirstUnclaimedLevelAndOtherwiseStaysWhereItWas)
{
    // Each level takes one point in both groups, so 20 points reach level 20. The scythe then has
    // all of its rewards claimed and the claw its first three.
    std::string rows = "group,lv,need_pt,reward_id,reward_cnt";
    for (int lv = 1; lv <= 20; ++lv)
        rows += Format("\n1,{0},1,105,1\n2,{0},1,105,1", lv);
    UseTable<Summon>(rows);
    Summon::AddPoint(scythe, 20);
    Summon::AddPoint(claw, 20);
    for (int lv = 1; lv <= 3; ++lv)
        Summon::ApplyRewarded(claw, lv);
    for (int lv = 1; lv <= 20; ++lv)
        Summon::ApplyRewarded(scythe, lv);

    auto& popup = Popup::Make<PopupEquipGachaLvReward>();
    popup.Show(scythe);
    RunFor(0.5f);
    auto& levels = popup.GetNode().Get("Levels").As<UIVScroll>();
    EXPECT_EQ(levels.GetContentPos(), 0) << "a list with every level claimed opens at the top";
    // The scythe's tab has no unclaimed level to jump to, so coming back to it must give this
    // position and not 0.
    levels.SetContentPos(500);
    Tap(popup.GetNode().Get("Types/Tab2"));
    RunFor(0.2f);
    EXPECT_EQ(levels.GetContentPos(), 3 * levels.GetItemOffsetY()) << "past the three claimed levels";
    Tap(popup.GetNode().Get("Types/Tab1"));
    RunFor(0.2f);
    EXPECT_EQ(levels.GetContentPos(), 500) << "where the player had left it";
}

TEST_F(SummonTest, AnOldSavePlaysAtItsLevelAndGainsNewLevels)
{
    // The old save has no level for the odds and just one reward flag. Of its 25 points, 20 pay
    // for level 2 and 5 are left. The odds stay at level 1, where the player was, and the flags
    // grow to one for each level.
    ASSERT_TRUE(Summon::StringToSaveData(R"({"items":[{"group":1,"lv":1,"pt":25,"is_rewards":[true]}]})", false));
    EXPECT_EQ(Summon::SaveDataToString(false),
              R"({"items":[{"group":1,"lv":2,"set_lv":1,"pt":5,"is_rewards":[true,false,false],)"
              R"("daily_show_ads_cnt":0,"total_show_ads_cnt":0,"show_ads_ticks":0}]})");
}

TEST_F(SummonTest, FreeSummonsGrowCoolDownAndRenewDaily)
{
    EXPECT_EQ(Summon::GetRemainFreeSec(weapon), 0);
    EXPECT_EQ(Summon::GetFreeRewardGainCount(weapon), 11);
    // Two ads use up the day's count of 2. The wait runs from the last one: 300 - 100 = 200
    // seconds. Their effect on the gain, now at its cap of 12, outlives the daily renewal.
    Summon::ApplyShowAds(weapon);
    Summon::ApplyShowAds(weapon);
    Clock::PassRealTime(100);
    EXPECT_EQ(Summon::GetRemainFreeSec(weapon), 200);
    EXPECT_EQ(Summon::GetRemainFreeCount(weapon), 0);

    Summon::ResetDaily();
    EXPECT_EQ(Summon::GetRemainFreeCount(weapon), 2);
    EXPECT_EQ(Summon::GetFreeRewardGainCount(weapon), 12);
}

// Built on the plain screen fixture, because SummonTest would replace the shipped odds with its
// own.
TEST_F(SummonScreenTest, AHundredThousandDrawsAgreeWithTheShippedOdds)
{
    constexpr int DRAWS = 100'000;
    Summon::AddPoint(scythe, 1'000'000);
    // Level 7 counts from 0 and the table's rows from 1, so these are the odds of row 8 that are
    // looked up below.
    Summon::SetSettingLv(scythe, 7);

    std::map<int, int> ranks;
    std::map<int, int> stars;
    for (const int id : EquipDraw::Draw({eEquipType::scythe}, DRAWS)) {
        ++ranks[Equip::GetBook(id).rank];
        ++stars[Equip::GetBook(id).star];
    }
    // Allows four standard deviations of a binomial count. For a share of one half that is 4 x
    // 158, or about 632 around 50,000. A share of 0 allows nothing, so a single card of such a
    // band fails. A band that was not drawn is added to the map as 0.
    const auto expectOdds = [](std::map<int, int>& _counts, const std::vector<float>& _percents) {
        for (int i = 0; i < std::ssize(_percents); ++i) {
            const double share = _percents[i] / 100;
            EXPECT_NEAR(_counts[i + 1], DRAWS * share, 4 * std::sqrt(DRAWS * share * (1 - share))) << "band " << i + 1;
        }
    };
    expectOdds(ranks, EquipGachaTable::GetBook(8).rank_chance);
    expectOdds(stars, EquipGachaTable::GetBook(8).star_chance);
}

TEST_F(SummonTest, TheOddsLevelFollowsOnlyWhoeverPlaysAtTheBest)
{
    // Each card gives a point. Eleven pass the 10 of level 1, and the odds follow, since they
    // stood at the best level. After the step back to 0, the 33 cards bring 44 points and level 2,
    // but the odds stay where the player put them.
    Resolve(11);
    EXPECT_EQ(Summon::GetSettingLv(scythe), 1);
    Summon::SetSettingLv(scythe, 0);
    EXPECT_THAT(Resolve(33).GetCards(), testing::Each(101));
    EXPECT_EQ(Summon::GetSettingLv(scythe), 0);
}

TEST_F(SummonTest, AnOverflowingPotPaysItsCapOnceEvenIfTheGameStops)
{
    // The pot grows by one for each card: 989 + 11 = 1000 is the cap and does not overflow yet.
    // The next card does it, pays the 1000 and sets the pot back to its minimum of 100.
    User::Instance().total_jackpot_dia = 989;
    EXPECT_EQ(Resolve(11).GetBonus(), eEquipGachaBoostType::none);
    PaidSummon summon = Resolve(1);
    ASSERT_EQ(summon.GetBonus(), eEquipGachaBoostType::jackpot);
    summon.ApplyJackpot();

    Restart();
    EXPECT_EQ(Held(DIA), 1000);
    EXPECT_EQ(User::Instance().total_jackpot_dia, 100);
}

TEST_F(SummonTest, ARunOfGrandSummonsWithoutHellfireForcesOne)
{
    // Summons of 33 count as misses and the one of 11 does not, so the fourth call is the third
    // miss and reaches the trigger value of 3. The forced hellfire also clears the count.
    EXPECT_EQ(Resolve(33).GetHellfire().repeats, 0);
    EXPECT_EQ(Resolve(11).GetHellfire().repeats, 0);
    EXPECT_EQ(Resolve(33).GetHellfire().repeats, 0);
    EXPECT_EQ(Resolve(33).GetHellfire().repeats, 5);
    EXPECT_EQ(User::Instance().total_hellfire_miss, 0);
}

TEST_F(SummonTest, ABoostTradesCardsUpAndNeverLosesOne)
{
    UseBonus("boost_33_chance");
    const std::vector<PaidSummon::Upgrade> upgrades = Resolve(5).ApplyBoost();
    ASSERT_EQ(upgrades.size(), 2u);
    // The cards start as 101, and each step of 4 in the id is one rank higher. What is traded in
    // goes away, so five cards remain five, two of them now 117.
    EXPECT_THAT(upgrades[0].steps, testing::ElementsAre(105, 109, 113, 117));
    EXPECT_EQ(CountEquipment(), 5);
    EXPECT_EQ(Equip::GetCount(117), 2);

    // A boost to rank 1 has nothing to raise. The four cards make nine points in all, still below
    // level 1, so they too are drawn at rank 1.
    UseBonus("boost_33_chance", 1);
    EXPECT_THAT(Resolve(4).ApplyBoost(), testing::IsEmpty());
    EXPECT_EQ(CountEquipment(), 9);
}

TEST_F(SummonTest, ADoubleTapPaysOnceAndAKillDuringTheRevealLosesNothing)
{
    Item::Add("", DIA, 1000);
    Node& store = OpenStore();
    Node& button = store.Get("Groups/Row1/Summon11");
    Tap(button);
    Tap(button);
    // A few frames are enough for the popup to open, but not for the reveal to end. Its own button
    // must not start another summon meanwhile.
    Step(3);
    Tap(Popup::GetShowing().back()->GetNode().Get("Summon11"));

    Restart();
    EXPECT_EQ(Held(DIA), 700);
    EXPECT_EQ(CountEquipment(), 11);
    EXPECT_EQ(Summon::GetTotalPoint(scythe), 11);
}

TEST_F(SummonTest, EveryRevealGrantsWhatItShowsAndCanBeClosed)
{
    // The pieces come from 33 cards: a hellfire of three stars repeats them five times, 33 + 5 x
    // 33 = 198, and one of two stars not at all. Multiples give 2 x 33 and 5 x 33. The jackpot has
    // to be last, as the pot is checked after the loop.
    const std::pair<const char*, int> outcomes[] = {
        {"hellfire_star_2", 33},    {"hellfire_star_3", 198}, {"boost_33_chance", 33}, {"multiple_2_chance", 66},
        {"multiple_5_chance", 165}, {"gold_chance", 33},      {"jackpot_chance", 33}};
    for (const auto& [column, pieces] : outcomes) {
        SCOPED_TRACE(column);
        UseBonus(column);
        Summon::Clear();
        // Without this, the summons that bring no hellfire would add up and force one into a later
        // case.
        User::Instance().total_hellfire_miss = 0;
        const int64_t before = CountEquipment();

        Popup::Make<PopupGachaEquipJackpot>().Show(scythe, {eEquipType::scythe}, 33, nullptr, nullptr);
        // Mythic cards, of which the best odds give nothing else, hold the reveal up for two seconds each.
        RunFor(400);
        EXPECT_EQ(CountEquipment() - before, pieces);
        TapOnPopup("Close");
        ASSERT_EQ(TopPopup(), "");
    }
    EXPECT_GT(Held(eItemType::gold), 0);
    // The pot starts at 100 and takes 33 from each of the seven summons, the jackpot's own
    // included. The repeats and copies add nothing to it.
    EXPECT_EQ(Held(DIA), 100 + 7 * 33);
}

TEST_F(SummonTest, WhatASummonRolledIsGrantedWhenItsScreenClosesBeforeShowingIt)
{
    // The hellfire's banner, and the omen and banner of each bonus, are the last moments at which a player can leave.
    struct Close {
        const char* column;
        const char* sign;
        int pieces;
    };
    // A hellfire of five stars repeats fifteen times: 33 + 15 x 33 = 528.
    const Close closes[] = {{"hellfire_star_3", "Banner", 198}, {"hellfire_star_5", "Banner", 528},
                            {"multiple_5_chance", "Omen", 165}, {"multiple_3_chance", "Banner", 99},
                            {"boost_33_chance", "Banner", 33},  {"gold_chance", "Omen", 33},
                            {"jackpot_chance", "Banner", 33}};
    const auto countRank = [](int _rank) {
        int64_t count = 0;
        for (const auto& [id, book] : Equip::GetBooks())
            count += book.rank == _rank ? Equip::GetCount(id) : 0;
        return count;
    };
    for (const auto& [column, sign, pieces] : closes) {
        SCOPED_TRACE(column);
        UseBonus(column);
        Summon::Clear();
        User::Instance().total_hellfire_miss = 0;
        const int64_t before = CountEquipment();
        const int64_t boosted = countRank(5);

        PopupPaidSummon& popup = Popup::Make<PopupGachaEquipJackpot>();
        popup.Show(scythe, {eEquipType::scythe}, 33, nullptr, nullptr);
        const Node& shown = popup.GetNode().Get(sign);
        // Goes frame by frame to leave at the first one that shows the sign. The bound ends the
        // wait if it does not come, and the assertion below then fails.
        for (int frames = 0; frames < 400 * 60 && !shown.IsActiveInHierarchy(); ++frames)
            Step();
        ASSERT_TRUE(shown.IsActiveInHierarchy());
        popup.ClickBack();
        ASSERT_EQ(TopPopup(), "");

        // The restart shows that the grant was saved, and not just held in memory.
        Restart();
        EXPECT_EQ(CountEquipment() - before, pieces);
        // The odds have no rank 5, so the two cards of it can come from the boost alone.
        EXPECT_EQ(countRank(5) - boosted, column == std::string_view("boost_33_chance") ? 2 : 0);
    }
    EXPECT_GT(Held(eItemType::gold), 0);
    EXPECT_EQ(Held(DIA), 100 + 7 * 33);
}

TEST_F(SummonTest, LeavingThePaidSummonAllowsPowerSaveAgainButARefusedBackKeyDoesNot)
{
    UseBonus("hellfire_star_3");
    GameTouchMgr::IsEnablePowerSave = false;
    PopupPaidSummon& popup = Popup::Make<PopupGachaEquipJackpot>();
    popup.Show(scythe, {eEquipType::scythe}, 33, nullptr, nullptr);
    const Node& hellfire = popup.GetNode().Get("Hellfire");
    for (int frames = 0; frames < 60 * 60 && !hellfire.IsActiveInHierarchy(); ++frames)
        Step();
    ASSERT_TRUE(hellfire.IsActiveInHierarchy());
    // During the hellfire the back key is refused, so the popup stays and power save must stay off
    // with it.
    popup.ClickBack();
    EXPECT_EQ(TopPopup(), "PopupGachaEquipJackpot");
    EXPECT_FALSE(GameTouchMgr::IsEnablePowerSave);

    RunFor(400);
    popup.ClickBack();
    EXPECT_EQ(TopPopup(), "");
    EXPECT_TRUE(GameTouchMgr::IsEnablePowerSave);
}

TEST_F(SummonTest, AGrandSummonGrantsAsMuchWhenEverItsScreenIsClosed)
{
    // A hellfire of five repeats, and then twice the cards of the last: 33 + 5 x 33 + 33.
    UseTable<EquipGachaBoost>("hellfire_star_3,multiple_2_chance,boost_cnt,boost_cnt_chance,rank,rank_chance,star,"
                              "star_chance\n100,100,2,100,5,100,1,100");
    constexpr int PIECES = 231;
    // Tries 38 moments, from frame 1 to frame 3590, so that the close falls into different stages
    // of the reveal.
    for (int frames = 1; frames < 60 * 60; frames += 97) {
        SCOPED_TRACE(frames);
        Summon::Clear();
        // A pot that overflowed would pay a jackpot instead of the copies.
        User::Instance().total_jackpot_dia = 0;
        const int64_t before = CountEquipment();
        PopupPaidSummon& popup = Popup::Make<PopupGachaEquipJackpot>();
        popup.Show(scythe, {eEquipType::scythe}, 33, nullptr, nullptr);
        Step(frames);
        popup.ClickBack();
        if (TopPopup() != "") {
            // Refused from the start of the hellfire on: the reveal runs on to its end.
            RunFor(400);
            popup.ClickBack();
        }
        ASSERT_EQ(TopPopup(), "");
        Restart();
        EXPECT_EQ(CountEquipment() - before, PIECES);
    }
}

TEST_F(SummonTest, AutoRepeatsUntilTheDiamondsRunOutAndThenTheStoreReturns)
{
    // The single summon costs 30 and three of eleven cost 900, which makes 1 + 33 = 34 pieces. The
    // 299 left are one short of another, and that ends the repeating.
    Item::Add("", DIA, 30 + 3 * 300 + 299);
    Node& store = OpenStore();
    Tap(store.Get("Groups/Row1/Summon1"));
    RunFor(3);
    // The store is hidden while the summon's popup is up and has to come back when it closes.
    EXPECT_FALSE(store.IsActiveSelf());
    TapOnPopup("Auto");
    TapOnPopup("Summon11");
    RunFor(40);
    EXPECT_EQ(CountEquipment(), 34);
    EXPECT_EQ(Held(DIA), 299);

    TapOnPopup("Close");
    EXPECT_TRUE(store.IsActiveSelf());
}

TEST_F(SummonTest, ARelicSummonIsGrantedBeforeItsRevealWhichCannotBeLeft)
{
    Item::Add("", DIA, 1000);
    Node& store = OpenStore();
    store.As<ShopPanel>().ClickTab(0, 2);
    Tap(store.Get("Relic11"));
    // Counted right after the tap, before any time is run for the reveal, so the grant cannot be
    // waiting for it.
    int64_t pieces = 0;
    for (int id = 1; id <= Relic::MAX_BOOK_CNT(); ++id)
        pieces += Relic::GetCount(id);
    EXPECT_EQ(pieces, 11);
    EXPECT_EQ(Held(DIA), 0);

    Popup::GetShowing().back()->ClickBack();
    EXPECT_EQ(TopPopup(), "PopupGachaRelic");
    RunFor(2);
    TapOnPopup("Close");
    EXPECT_EQ(TopPopup(), "");
}

} // namespace

} // namespace Kel
