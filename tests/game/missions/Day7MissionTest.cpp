/*
 * Plays through the seven-day missions by taps on their popup, and checks the rows whose progress
 * is a count of other rows. Restart and PassDays move the game from one day to the next, and the
 * chips held show what was paid.
 */
#include "game/missions/MissionsTest.h"
#include "game/missions/day7/PopupDay7Mission.h"

namespace Kel {

using Day7MissionTest = MissionsTest;

TEST_F(Day7MissionTest, AllDaysCountFromTheFirstButEachPaysOnlyOnceItIsOpen)
{
    Mission::AddProgress(eMissionType::weapon_merge, 7);
    Mission::Save(true);
    EXPECT_EQ(Day7Mission::GetProgress(80), 7);

    for (int day = 1; day <= 7; ++day) {
        Restart();
        Popup::Make<PopupDay7Mission>().Show(nullptr);
        // Tomorrow's page is tried first, along with the all-clear reward; had any of these taps
        // paid, the chips below would exceed 11 a day.
        if (day < 7) {
            TapTop(Format("Tab{0}", day + 1));
            TapTop("ClaimAll");
            TapTop(Format("Page{0}/Mission1/Claim", day + 1));
            TapTop("AllClear/Claim");
        }
        TapTop(Format("Tab{0}", day));
        TapTop("ClaimAll");
        TapTop("OK");
        EXPECT_EQ(Held(eItemType::chip), 11 * day);
        EXPECT_EQ(Day7Mission::IsReadyToReward(), day == 7);
        PassDays(1);
    }

    EXPECT_FALSE(Day7Mission::IsRewardedAll());
    // The clock now stands past the seventh day, yet the last reward can still be claimed: 7 * 11
    // + 1000 = 1077.
    TapTop("AllClear/Claim");
    EXPECT_EQ(Held(eItemType::chip), 1077);
    EXPECT_TRUE(Day7Mission::IsRewardedAll());
}

TEST_F(Day7MissionTest, TheRowsThatCountOthersAreCountedWheneverTheRecordIsReplaced)
{
    ASSERT_TRUE(Day7Mission::StringToSaveData(
        R"({"start_ticks":0,"datas":[{"id":11,"progress":1},{"id":31,"progress":3,"is_rewarded":true}]})", false));
    // The saved record has no rows 10, 20, 30 or 80, so their progress is counted from rows 11 and
    // 31.
    EXPECT_EQ(Day7Mission::GetProgress(10), 1);
    EXPECT_EQ(Day7Mission::GetProgress(20), 0);
    EXPECT_EQ(Day7Mission::GetProgress(30), 1);
    EXPECT_EQ(Day7Mission::GetProgress(80), 2);
    EXPECT_TRUE(Day7Mission::IsReadyToReward());
}

} // namespace Kel
