#include "game/missions/attendance/Attendance.h"
#include "game/missions/MissionsTest.h"
#include "game/missions/attendance/PopupAttendance.h"

namespace Kel {

class AttendanceTest : public MissionsTest {
protected:
    /// The calendar pays its row's number in gold; the streak pays its day in chips, and in rubies in the second set.
    AttendanceTest()
    {
        std::string rows = "id,type,day,item_type,item_amount\n";
        for (int id = 1; id <= 60; ++id)
            rows += Format("{0},1,{1},gold,{0}\n", id, (id - 1) % 30 + 1);
        for (const int set : {1, 2})
            for (const int day : {1, 3, 7, 8, 15})
                rows += Format("{0},2,{1},{2},{1}\n", set * 100 + day, day, set == 1 ? "chip" : "ruby");
        UseTable<Attendance>(rows);
    }

    static void LogIn(int _days, bool _afterMiss)
    {
        for (int day = 0; day < _days; ++day) {
            day == 0 && _afterMiss ? Attendance::ResetContinuousDay() : Attendance::CheckContinuousDay();
            Attendance::CheckDay();
            Item::Add("", Attendance::ApplyTodayRewards());
        }
    }
};

TEST_F(AttendanceTest, ABrokenStreakPaysNothingTwiceAndTheCalendarGoesOn)
{
    LogIn(7, true);
    LogIn(7, true);
    EXPECT_EQ(Held(eItemType::chip), 1 + 3 + 7);
    LogIn(8, false);
    EXPECT_EQ(Held(eItemType::chip), 1 + 3 + 7 + 8 + 15);
    EXPECT_EQ(Held(eItemType::ruby), 0);

    // A miss after the last day begins the other set, as the next day would have.
    LogIn(9, true);
    EXPECT_EQ(Held(eItemType::ruby), 1 + 3 + 7 + 8);
    EXPECT_EQ(Held(eItemType::gold), 31 * 32 / 2);
    EXPECT_EQ(Attendance::GetDay(), 1);
}

TEST_F(AttendanceTest, ThePopupGrantsWithTheDayTakenHoldsTheBackKeyUntilShownAndGrantsOnce)
{
    for (int start = 0; start < 2; ++start) {
        PopupAttendance& popup = Popup::Make<PopupAttendance>();
        popup.Show(nullptr);
        // A kill before the reveal must not find the day taken and its reward missing.
        EXPECT_EQ(Held(eItemType::gold), 1);
        Step(9);
        popup.ClickBack();
        RunFor(1);
        EXPECT_EQ(Popup::GetShowing().size(), start == 0 ? 2u : 0u);
        EXPECT_EQ(Held(eItemType::gold), 1);
        Restart();
    }
}

TEST_F(AttendanceTest, ADayWithoutARowPaysOnlyTheTickets)
{
    UseTable<Attendance>("id,type,day,item_type,item_amount\n1,1,1,gold,5\n");
    LogIn(3, true);
    EXPECT_EQ(Held(eItemType::gold), 5);
    EXPECT_GT(Held(eItemType::dungeon_ticket), 0);
}

TEST_F(AttendanceTest, DaysBeyondTheirTrackAreReadAsItsLastAndASetCountBelowNoneAsNone)
{
    // A count of sets may be any, since its parity picks the set; a day is of one set, and pays on its row.
    ASSERT_TRUE(Attendance::StringToSaveData(R"({"normal_lv":99,"normal_day":99,"is_rewarded":false,)"
                                             R"("continuous_lv":-1,"continuous_day":99,"continuous_rewarded_day":99})",
                                             false));
    EXPECT_EQ(Attendance::SaveDataToString(false),
              R"({"normal_lv":99,"normal_day":30,"is_rewarded":false,"continuous_lv":0,"continuous_day":15,)"
              R"("continuous_rewarded_day":16})");
    EXPECT_EQ(Attendance::GetIDs(eAttendanceType::continuous).size(), 5u);
    Item::Add("", Attendance::ApplyTodayRewards());
    EXPECT_EQ(Held(eItemType::gold), 60) << "the last day of the second set";
    EXPECT_EQ(Held(eItemType::chip), 0) << "its last day was paid";
}

} // namespace Kel
