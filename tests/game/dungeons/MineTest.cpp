/*
 * Checks how mines turn elapsed time into experience and goods, how their saves are read back, and
 * how the adventure panel shows them. The tests share three small mines and a player at the
 * highest level, both set up by the fixture. Heroes are first put to work, then the clock is moved
 * and the credit checks run, and the outcome is read from the static state of Mine. The panel
 * tests reach the same state through taps and compare it with what the cards show.
 */
#include "game/dungeons/mines/Mine.h"
#include "game/battle/tables/Stage.h"
#include "game/dungeons/hub/AdventurePanel.h"
#include "game/dungeons/mines/HeroSlave.h"
#include "game/online/ServerClock.h"
#include "game/summon/SummonScreenTest.h"

namespace Kel {

namespace {

class MineTest : public SummonScreenTest {
protected:
    MineTest()
    {
        // Only mine 1 can gain levels. With max_lv 0, mine 3 keeps paying its one worker half a
        // diamond a minute, which the sums below rely on.
        UseTable<Mine>(
            "id,name_id,item_type,item_chance,amount_hero_threshold,amount_lv_threshold,amount_extra_threshold,need_"
            "lvup_time,max_lv\n"
            "1,2800111,gold,100,0.5,0.2,50,100,4\n2,2800112,gun_soul,100,1,1,1,100,0\n3,2800113,dia,100,0.5,1,1,100,0");
        // The level is saved as well as set, so that it is still there after a Restart.
        User::SetLv(User::GetMaxLv());
        User::Save(false);
    }

    static void Employ(int _mine, std::vector<int> _heroes)
    {
        Mine::SetSlaves(_mine, std::move(_heroes));
        Mine::StartMining(_mine);
    }

    // Moves the clock, then runs both checks by hand, because no card is on screen to run them in
    // the tests that use this.
    static void Work(int _mine, double _seconds)
    {
        Clock::PassRealTime(_seconds);
        Mine::CheckExp(_mine);
        Mine::CheckValue(_mine);
    }
};

TEST_F(MineTest, TheGoldRateFollowsWorkersLevelAndStage)
{
    UseTable<Stage>("offline_gold\n3000");
    User::Instance().best_stage = 120;
    EXPECT_EQ(Mine::GetValuePerMinute(1, 3, 4), 240'000'000);
    // With nobody at work the rate is zero, even at level 4.
    EXPECT_EQ(Mine::GetValuePerMinute(1, 0, 4), 0);
}

TEST_F(MineTest, ExperienceCountsEveryWorkerAndStopsAtTheTop)
{
    int events = 0;
    Mine::LvChanged().Add([&](int) { ++events; });
    Employ(1, {1, 2});
    Work(1, 90);
    EXPECT_EQ(Mine::GetLv(1), 1);
    // Two workers over 90 seconds earn 180. The first level takes 100 of that, and the 80 left
    // over read as 800'000'000.
    EXPECT_NEAR(Mine::Get(1).exp, 800'000'000, 100);
    Work(1, 1e6);
    EXPECT_EQ(Mine::GetLv(1), 4);
    // One event came with the first level and one with the next three together, so a credit that
    // spans several levels raises a single event.
    EXPECT_EQ(events, 2);
}

TEST_F(MineTest, WholeMinutesAreCreditedAcrossARestartAndFractionsAreLostOnCollection)
{
    Employ(3, {1});
    Work(3, 61);
    EXPECT_THAT(Mine::Collect(3), testing::IsEmpty()) << "half a diamond stays in the mine";
    Mine::Save(false);

    Restart();
    Work(3, 4 * 60 - 0.5);
    // Only whole diamonds are paid out; at half a diamond a minute, a collection needs at least
    // two credited minutes.
    EXPECT_THAT(Mine::Collect(3), testing::ElementsAre(ItemData(eItemType::dia, 2)));
    Work(3, 60);
    // One more minute adds 0.5. A half kept from the last collection would have made it a whole
    // diamond, so the empty result shows that the fraction was dropped.
    EXPECT_THAT(Mine::Collect(3), testing::IsEmpty());
}

TEST_F(MineTest, AClockThatRunsBackCreditsNothing)
{
    Employ(2, {1});
    // The mining start now lies a day ahead of the clock, so the elapsed time is negative and must
    // not be taken off the value.
    ServerClock::Synchronize(ServerClock::UtcTime().AddDays(-1));
    Work(2, 0);
    EXPECT_EQ(Mine::GetValue(2).At(eItemType::gun_soul), 0);
}

TEST_F(MineTest, AMineOrHeroThatTheTablesLackIsDroppedAndTheRestIsKept)
{
    // The load as a whole succeeds although some records are unusable. Of the four heroes listed,
    // only 3 has a row in the hero table.
    ASSERT_TRUE(
        Mine::StringToSaveData(R"({"items":[{"id":1,"lv":2,"arr_slave":[3,99,0,-1]},{"id":9,"lv":4}]})", false));
    EXPECT_EQ(Mine::GetLv(1), 2);
    EXPECT_THAT(Mine::GetSlaves(1), testing::ElementsAre(3));
    EXPECT_EQ(Mine::SaveDataToString(false).find(R"("id":9)"), std::string::npos);

    ASSERT_TRUE(HeroSlave::StringToSaveData(R"({"items":[{"id":2,"is_open":true},{"id":99,"is_open":true}]})", false));
    EXPECT_THAT(HeroSlave::GetOpenList(), testing::ElementsAre(2));
}

TEST_F(MineTest, AHeroIsPutToWorkAndCollectedFromByTaps)
{
    HeroSlave::SetOpen("hero_03");
    HeroSlave::SetOpen("hero_01");
    Employ(1, {3});
    Node& panel = OpenPanel("Panel/AdventurePanel");
    panel.As<AdventurePanel>().ClickTab(1);
    EXPECT_FALSE(panel.Get("Mine1/Idle").IsActiveSelf());
    EXPECT_TRUE(panel.Get("Mine3/Idle").IsActiveSelf());

    Tap(panel.Get("Mine3/Workers"));
    TapOnPopup("Candidates/Row1");
    TapOnPopup("Confirm2");
    EXPECT_THAT(Mine::GetSlaves(3), testing::ElementsAre(1)) << "the other one works the gold mine";
    EXPECT_FALSE(panel.Get("Mine3/Idle").IsActiveSelf());

    Clock::PassRealTime(3600);
    // Gives the card time for its own pass, which credits the hour: 60 minutes at 0.5 make the 30
    // diamonds expected below.
    RunFor(1);
    Tap(panel.Get("Mine3/Collect"));
    EXPECT_EQ(Held(eItemType::dia), 30);
}

TEST_F(MineTest, AShownCardTakesEveryLevelAsItIsGainedAndAHiddenOneListensNoMore)
{
    HeroSlave::SetOpen("hero_01");
    Employ(1, {1});
    Node& panel = OpenPanel("Panel/AdventurePanel");
    panel.As<AdventurePanel>().ClickTab(1);
    RunFor(1);
    const Text& level = panel.Get("Mine1/Level").As<Text>();
    EXPECT_EQ(level.Get(), "Lv.0");

    // A level credited outside the card's own pass shows at once, not half a second later.
    Clock::PassRealTime(100);
    Mine::CheckExp(1);
    EXPECT_EQ(Mine::GetLv(1), 1);
    EXPECT_EQ(level.Get(), "Lv.1");

    panel.As<AdventurePanel>().ClickTab(0);
    RunFor(1);
    EXPECT_TRUE(Mine::LvChanged().IsEmpty()) << "no card listens while the mine tab is hidden";
}

TEST_F(MineTest, ANewLanguageRenewsTheCardsWordsAndLeavesTheWorkersWhereTheyWalk)
{
    // Below the 180 that mine 3 asks for, so its lock and the condition text stay on the card.
    User::SetLv(100);
    HeroSlave::SetOpen("hero_01");
    HeroSlave::SetOpen("hero_03");
    Employ(1, {1, 3});
    Node& panel = OpenPanel("Panel/AdventurePanel");
    panel.As<AdventurePanel>().ClickTab(1);
    RunFor(1);
    const auto positions = [&panel] {
        std::vector<Vec2> walkers;
        // The yard may hold other nodes, so only active children with a SlaveObj count as walkers.
        for (const Node* worker : panel.Get("Mine1/Yard").GetChildren())
            if (worker->IsActiveSelf() && worker->GetComponent<SlaveObj>())
                walkers.push_back(worker->GetPosition());
        return walkers;
    };
    const std::vector<Vec2> before = positions();
    ASSERT_EQ(before.size(), 2u);

    Localize::Refresh(eLanguage::Korean);
    User::DayChanged().Raise();
    // No frame runs between the two readings, so any difference would come from the refresh
    // placing the workers anew.
    EXPECT_EQ(positions(), before);
    EXPECT_EQ(panel.Get("Mine3/Lock/Condition").As<Text>().Get(), "Lv.180 해금");
    Localize::Refresh(eLanguage::English);
    EXPECT_EQ(panel.Get("Mine3/Lock/Condition").As<Text>().Get(), "Opens at Lv.180");
}

} // namespace

} // namespace Kel
