/*
 * Checks how reports sent through Mission become quest progress and how each quest type pays.
 * Daily quests clear once until ResetDaily, repeat quests pay per whole goal and keep the
 * remainder, and achievements read a live value and raise their goal. Clearing a quest is itself a
 * report, so one call to AddProgress can move several rows.
 */
#include "game/missions/MissionsTest.h"
#include "game/missions/quests/PopupQuest.h"

namespace Kel {

using QuestTest = MissionsTest;

TEST_F(QuestTest, TheTypeDecidesWhetherAReportIsAddedOrReadLive)
{
    User::Instance().best_stage = 7;
    Mission::SetProgress(eMissionType::stage_reached, 999);
    // The reported 999 is ignored, because stage_reached is read from best_stage.
    EXPECT_EQ(Quest::Get(301).progress, 7);

    Mission::SetProgress(eMissionType::kill_monster, 4);
    Mission::SetProgress(eMissionType::kill_monster, 4);
    Mission::IsLock = true;
    Mission::AddProgress(eMissionType::kill_monster, 4);
    Mission::IsLock = false;
    // For this type SetProgress adds, so 4 + 4 = 8; the report made under the lock is lost and not
    // held back for later.
    EXPECT_EQ(Quest::GetProgress(201), 8);
}

TEST_F(QuestTest, ARepeatQuestPaysEveryWholeGoalAndKeepsTheRest)
{
    Mission::AddProgress(eMissionType::kill_monster, 25);
    // 25 kills hold two whole goals of 10, which pay 2 * 7 gold and leave 5.
    EXPECT_EQ(Quest::ApplyReward(201, true, true), ItemData(eItemType::gold, 14));

    Restart();
    EXPECT_EQ(Quest::Get(201).lv, 2);
    EXPECT_EQ(Quest::GetProgress(201), 5);
    EXPECT_FALSE(Quest::IsReadyToReward());
    EXPECT_EQ(QuestPass::GetPt(), 2);
    // The two goals paid at once count as two clears, just as they gave two pass points above.
    EXPECT_EQ(Quest::GetProgress(203), 2);
}

TEST_F(QuestTest, AnAchievementPaysEveryLevelOfTheLiveValue)
{
    User::Instance().best_stage = 35;
    EXPECT_FALSE(Quest::IsReadyToReward(eQuestType::achievement)) << "it has had no report";
    // Stage 35 passes the goals 10, 20 and 30, so three levels pay 50 each and the next goal is
    // 40.
    EXPECT_EQ(Quest::GetRewardableItem(301).amount, 150);
    EXPECT_EQ(Quest::ApplyReward(301, true, true).amount, 150);
    EXPECT_EQ(Quest::GetGoal(301), 40);
    EXPECT_FALSE(Quest::IsReadyToReward(301));
}

TEST_F(QuestTest, ARepeatQuestNeverPaysForALiveValueAlone)
{
    UseTable<Quest>("id,type,mission_type,goal,reward_item_type,reward_item_amount\n201,2,stage_reached,10,dia,1\n");
    User::Instance().best_stage = 35;
    EXPECT_THAT(Quest::ApplyReward(eQuestType::repeat), testing::IsEmpty());
}

TEST_F(QuestTest, DailiesClearOnceAndFillTheAllClearQuestUntilTheReset)
{
    Mission::AddProgress(eMissionType::play_sec, 70);
    Mission::AddProgress(eMissionType::play_sec, 70);
    // The second 70 seconds go to a quest that is already clear, so the clear is reported once and
    // not twice.
    EXPECT_EQ(Quest::GetProgress(101), 1);
    EXPECT_EQ(Quest::GetProgress(202), 1);

    Mission::AddProgress(eMissionType::relic_summon, 1);
    // The second daily brings row 101 to its goal of 2. That clears it, and its own clear is
    // reported as a third.
    EXPECT_EQ(Quest::GetProgress(101), 3) << "it counts its own report";
    EXPECT_EQ(Quest::GetProgress(202), 3);
    EXPECT_EQ(Quest::ApplyReward(eQuestType::daily).size(), 3u);

    Restart();
    EXPECT_THAT(Quest::ApplyReward(eQuestType::daily), testing::IsEmpty());
    Quest::ResetDaily();
    EXPECT_EQ(Quest::GetProgress(101), 0);
    Mission::AddProgress(eMissionType::play_sec, 60);
    EXPECT_TRUE(Quest::IsReadyToReward(102));
}

TEST_F(QuestTest, TheScreenFollowsProgressAndADoubleTapPaysOnce)
{
    PopupQuest& popup = Popup::Make<PopupQuest>();
    popup.Show();
    RunFor(0.5f);
    Node& row = popup.GetNode().Get("Page1/Mission2");
    Mission::AddProgress(eMissionType::play_sec, 30);
    EXPECT_EQ(row.Get("Progress/Label").As<Text>().Get(), "30/60s");
    EXPECT_FALSE(popup.GetNode().Get("Tab1/Dot").IsActiveSelf());

    Mission::AddProgress(eMissionType::play_sec, 30);
    EXPECT_TRUE(popup.GetNode().Get("Tab1/Dot").IsActiveSelf());
    Tap(row.Get("Claim"));
    // The handler is called directly, as a second tap would do once the reward popup is already
    // up. Only the first may pay, so 10 dia are held and one popup lies over the quest screen.
    row.As<ScrollItemMission>().ClickReceive();
    EXPECT_EQ(Held(eItemType::dia), 10);
    EXPECT_EQ(Popup::GetShowing().size(), 2u);
    EXPECT_TRUE(row.Get("Status3").IsActiveSelf());
}

} // namespace Kel
