/*
 * Checks the guide's chain of steps, the contents that open by level, stage or guide step, and the
 * play guide popup. Progress enters through Mission and User, and the tests read the results from
 * the guide button, the locker, the popups and the items held. Steps are claimed in order, so
 * several tests first claim the earlier ones to reach the one they need.
 */
#include "game/missions/MissionsTest.h"
#include "game/missions/contents/ContentsLocker.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/missions/contents/PopupContentsMap.h"
#include "game/missions/guide/PopupPlayGuide.h"

namespace Kel {

class GuideTest : public MissionsTest {
protected:
    GuideTest()
    {
        // Row 1 needs both a level and a stage, row 3 waits for guide step 21, and row 4 names a
        // content that does not exist.
        UseTable<ContentsMap>("id,contents_type,name_id,open_lv,open_stage,guide_id,reward_dia\n"
                              "1,training,21,5,3,0,100\n"
                              "2,quest,21,2,0,0,50\n"
                              "3,rune,21,0,0,21,70\n"
                              "4,no_such_content,21,1,0,0,1\n");
    }

    static void ClaimCurrent() { Guide::ApplyReward(Guide::GetCurrID(), true); }
};

TEST_F(GuideTest, TheButtonWalksTheChainAndOnlyMarkedStepsCountAhead)
{
    Node& button = Build(R"(<canvas><guide-button/></canvas>)").Get("Guide");
    const auto claim = [&] {
        Tap(button);
        TapTop("OK");
    };
    Mission::AddProgress(eMissionType::weapon_summon, 2);
    Mission::AddProgress(eMissionType::kill_monster, 2);
    Tap(button);
    EXPECT_FALSE(Popup::IsShowing());

    Mission::AddProgress(eMissionType::kill_monster, 9);
    claim();
    EXPECT_EQ(Held(eItemType::gold), 10);
    // Eleven kills were made by now, but those beyond the first step do not count for the second.
    EXPECT_THAT(button.Get("Progress").As<Text>().Get(), testing::EndsWith("(0/5)"));

    Mission::AddProgress(eMissionType::kill_monster, 5);
    User::SetBestStage(4);
    // The summons made at the start still count when their step comes, so three claims in a row
    // finish the chain.
    for (int step = 0; step < 3; ++step)
        claim();
    EXPECT_EQ(Held(eItemType::dia), 90);
    EXPECT_FALSE(button.IsActiveSelf());
    Restart();
    EXPECT_TRUE(Guide::IsComplete());
}

TEST_F(GuideTest, TheClearEventComesOnceForTheGoalAndOnceForTheClaim)
{
    int raised = 0;
    Guide::ClearStatusChanged().Add([&] { ++raised; });
    for (int kill = 0; kill < 6; ++kill)
        Mission::AddProgress(eMissionType::kill_monster, 1);
    // The sixth kill goes past the goal and raises nothing more.
    EXPECT_EQ(raised, 1);
    ClaimCurrent();
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(Guide::IsCleared(1, 1));
    EXPECT_FALSE(Guide::IsCleared(1, 99));
}

TEST_F(GuideTest, ALoadFindsTheFirstUnclaimedStepWhateverTheRecordNames)
{
    // The record names a step already claimed, one that does not exist, or none. Step 11 is also
    // listed twice, and its claimed entry must win.
    for (const int saved : {11, 999, 0}) {
        constexpr std::string_view RECORDS = R"([{"id":777},{"id":11},{"id":11,"is_rewarded":true}])";
        ASSERT_TRUE(Guide::StringToSaveData(Format(R"({{"curr_id":{0},"datas":{1}}})", saved, RECORDS), false));
        EXPECT_EQ(Guide::GetCurrID(), 12) << saved;
        EXPECT_THAT(Guide::SaveDataToString(false), testing::Not(testing::HasSubstr("777")));
    }
}

TEST_F(GuideTest, AGuideGateWaitsForItsStepsTurnAndNeverPays)
{
    Mission::AddProgress(eMissionType::weapon_summon, 2);
    // The summons are already made, but the gate stays shut until the two steps before it are
    // claimed.
    EXPECT_FALSE(ContentsMap::IsOpen(eContentsType::rune));
    for (int step = 0; step < 2; ++step) {
        Mission::AddProgress(eMissionType::kill_monster, 5);
        ClaimCurrent();
    }
    EXPECT_TRUE(ContentsMap::IsOpen(eContentsType::rune));
    // Row 3 lists 70 diamonds, but a content that opens by the guide has nothing to claim.
    EXPECT_FALSE(ContentsMap::IsReadyToReward());
    EXPECT_TRUE(ContentsMap::IsOpen(eContentsType::adventure)) << "it has no row";
}

TEST_F(GuideTest, ALockerNamesTheFirstUnmetConditionAndGoesByItself)
{
    Node& locker = Build(R"(<canvas><locker content="training"/></canvas>)").Get("Locker");
    const Text& caption = locker.Get("Caption").As<Text>();
    EXPECT_THAT(caption.Get(), testing::HasSubstr("5"));
    while (User::GetLv() < 5)
        User::AddLv();
    EXPECT_THAT(caption.Get(), testing::HasSubstr("3"));
    User::SetBestStage(3);
    // The locker goes as soon as the stage is set, with no step run in between.
    EXPECT_FALSE(locker.IsActiveSelf());
}

TEST_F(GuideTest, AContentIsToldOfOnceAndPaysOnceWhenOpen)
{
    int raised = 0;
    ContentsMap::RewardStatusChanged().Add([&] { ++raised; });
    User::SetLv(2);
    ContentsMap::CheckOpen(eContentsOpenType::lv, true);
    ContentsMap::CheckOpen(eContentsOpenType::lv, true);
    EXPECT_EQ(raised, 1);

    // By level: the runes, the quests, the training ground.
    Popup::Make<PopupContentsMap>().Show();
    // The training ground needs level 5 and the user has 2, so this tap pays nothing.
    TapTop("Cell3/Claim");
    TapTop("Cell2/Claim");
    TapTop("OK");
    TapTop("Cell2/Claim");
    // The level must survive the restart, or the quests would merely be locked again and the last
    // check would prove little.
    User::Save(false);
    Restart();
    EXPECT_EQ(Held(eItemType::dia), 50);
    EXPECT_FALSE(ContentsMap::IsReadyToReward());
}

TEST_F(GuideTest, ThePlayGuideClosesByItselfAndStaysAwayUnlessUnticked)
{
    PopupPlayGuide::CheckShow();
    PopupPlayGuide::CheckShow();
    ASSERT_EQ(Popup::GetShowing().size(), 1u);
    // The box starts ticked, so this tap clears it and lets the popup come back on the next check.
    TapTop("NotToday");
    TapTop("Close");

    PopupPlayGuide::CheckShow();
    RunFor(10.5f);
    EXPECT_TRUE(Popup::IsShowing());
    RunFor(1);
    // The popup closed by itself between 10.5 and 11.5 seconds with the box still ticked, so it is
    // not shown again.
    PopupPlayGuide::CheckShow();
    EXPECT_FALSE(Popup::IsShowing());
}

TEST_F(GuideTest, APlayGuideShortcutPastTheKnownOnesOnlyCloses)
{
    PopupPlayGuide::CheckShow();
    ASSERT_TRUE(PopupPlayGuide::Instance);
    PopupPlayGuide::Instance->ClickMove(8);
    Step();
    EXPECT_FALSE(Popup::IsShowing());
}

} // namespace Kel
