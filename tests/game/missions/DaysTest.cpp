/*
 * Plays sixteen days with one missed, and checks that attendance, quests, the seven-day missions
 * and the quest pass agree on the date through restarts and clock changes.
 */
#include "game/missions/MissionsTest.h"
#include "game/missions/attendance/Attendance.h"
#include "game/online/ServerClock.h"

namespace Kel {

using DaysTest = MissionsTest;

TEST_F(DaysTest, SixteenDaysWithOneMissedPayEachDayOnceWhateverTheRestartsAndTheClock)
{
    constexpr int MISSED_DAY = 5;
    QuestPass::Reset(ServerClock::Today().Ticks);
    QuestPass::Save(false);
    Mission::AddProgress(eMissionType::weapon_merge, 7);

    // Starts the game, plays the dailies, and answers how many rewards there were to take.
    const auto play = [this] {
        // Progress not saved here would be lost in the restart.
        Mission::Save(false);
        Restart();
        size_t rewards = 0;
        User::CheckResetTime();
        rewards += !Attendance::ApplyTodayRewards().empty();
        Mission::AddProgress(eMissionType::play_sec, 60);
        return rewards + Quest::ApplyReward(eQuestType::daily).size();
    };

    // The day advances in the loop's own step, so the missed day passes as well.
    for (int day = 1; day <= 16; ++day, PassDays(1)) {
        if (day == MISSED_DAY)
            continue;
        SCOPED_TRACE(day);
        EXPECT_EQ(play(), 2u);
        EXPECT_EQ(play(), 0u);
        // The calendar only pauses for a missed day, while the streak starts again: on day 6 they
        // stand at 5 and 1.
        EXPECT_EQ(Attendance::GetDay(), day < MISSED_DAY ? day : day - 1);
        EXPECT_EQ(Attendance::GetContinuousDay(), day < MISSED_DAY ? day : day - MISSED_DAY);
        EXPECT_EQ(Day7Mission::IsClaimable(80), day >= 7);
        EXPECT_EQ(QuestPass::IsResetable(), day == 16);

        // Going back a day must not make its rewards available again.
        PassDays(-1);
        EXPECT_EQ(play(), 0u) << "with the clock set back";
        PassDays(1);
        EXPECT_EQ(play(), 0u) << "with the clock right again";
    }
    EXPECT_EQ(QuestPass::GetPt(), 15 * 5);
}

} // namespace Kel
