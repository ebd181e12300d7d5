#include "game/GameTest.h"
#include "game/data/Balance.h"
#include "game/data/User.h"
#include "game/online/NetworkMgr.h"
#include "game/online/ServerClock.h"

namespace Kel {

namespace {

class UserDayTest : public GameTest {
protected:
    static void SetTime(const char* _time) { ServerClock::Synchronize(*DateTime::TryParse(_time)); }
};

TEST_F(UserDayTest, ADayBeginsAtMidnightUtcAndAMissedOneBreaksTheStreak)
{
    for (const auto& [time, resets, streak] : {std::tuple{"2027-01-04T23:59:00Z", true, 1},
                                               {"2027-01-04T23:59:59Z", false, 1},
                                               {"2027-01-05T00:00:01Z", true, 2},
                                               {"2027-01-03T12:00:00Z", false, 2},
                                               {"2027-01-06T23:00:00Z", true, 3},
                                               {"2027-01-08T00:00:00Z", true, 1}}) {
        SetTime(time);
        EXPECT_EQ(User::CheckResetTime(), resets) << time;
        EXPECT_EQ(User::Instance().continuous_login_cnt, streak) << time;
    }
    EXPECT_EQ(User::Instance().login_cnt, 4);
}

TEST_F(UserDayTest, CountdownsEndWithTheDayTheWeekAndTheMonth)
{
    SetTime("2027-12-26T23:59:59.500Z");
    EXPECT_EQ(NetworkMgr::GetRemainTimeTomorrow(), 0);
    EXPECT_EQ(NetworkMgr::GetRemainTimeNextWeek(), 6 * 86400);
    EXPECT_EQ(NetworkMgr::GetRemainTimeNextMonth(), 5 * 86400);
}

TEST_F(UserDayTest, TimeAwayCountsBetweenItsLimits)
{
    UseTable<Balance>("type,value\noffline_min_sec,300\noffline_max_sec,86400");
    for (const auto& [away, minutes] : {std::pair{-50.0, 0}, {299.9, 0}, {1.0, 5}, {100000.0, 1440}}) {
        User::Instance().offline_ticks = NetworkMgr::UtcTime().AddSeconds(-away).Ticks;
        User::CheckOfflineMinute();
        EXPECT_EQ(User::GetOfflineMinute(), minutes) << away;
    }
}

// With the service inside the game, the clock is the device's. The player sets it a year ahead and back again.
TEST_F(UserDayTest, AClockOnceSetAheadFreezesNoDayAndPaysNoSpanTwice)
{
    UseTable<Balance>("type,value\noffline_min_sec,300\noffline_max_sec,86400");
    User::Data& user = User::Instance();
    const auto awayMinutes = [&] {
        User::CheckOfflineMinute();
        const int64_t minutes = User::GetOfflineMinute();
        user.total_offline_sec = 0;
        user.offline_ticks = NetworkMgr::UtcTime().Ticks;
        return minutes;
    };
    const std::optional<DateTime> wrongUntil = DateTime::TryParse("2028-01-04T10:00:00Z");

    SetTime("2027-01-04T09:00:00Z");
    EXPECT_TRUE(User::CheckResetTime());
    user.offline_ticks = NetworkMgr::UtcTime().Ticks;
    SetTime("2028-01-04T10:00:00Z");
    EXPECT_TRUE(User::CheckResetTime());
    EXPECT_EQ(awayMinutes(), 1440);

    // The service has found the clock behind what it served: that day's reset counts for today, and the next
    // midnight brings the next.
    ServerClock::Synchronize(*DateTime::TryParse("2027-01-05T09:00:00Z"), wrongUntil);
    EXPECT_FALSE(User::CheckResetTime());
    EXPECT_EQ(awayMinutes(), 0);
    ServerClock::Synchronize(*DateTime::TryParse("2027-01-06T00:00:01Z"), wrongUntil);
    EXPECT_TRUE(User::CheckResetTime());
    EXPECT_EQ(user.continuous_login_cnt, 2);

    // Ahead once more: only the time beyond the wrong clock's counts as away.
    ServerClock::Synchronize(*DateTime::TryParse("2028-01-04T12:00:00Z"), wrongUntil);
    EXPECT_EQ(awayMinutes(), 120);
}

TEST_F(UserDayTest, GiftsAreTakenInRisingOrderWithoutWhatTheWalletCannotHold)
{
    Json chart;
    for (const auto& [key, types] :
         {std::pair{"2", "gold"}, {"3", "dia, equip,what"}, {"x", "gold"}, {"5", "ruby"}, {"4", "gold"}}) {
        const auto cell = [](const char* _text) { return Json().Set("S", _text); };
        chart.Add(Json().Set("key", cell(key)).Set("item_type", cell(types)).Set("item_amount", cell("7,8,9")));
    }
    NetworkMgr::SetChartJsonData("ReservationGift", chart);
    User::Instance().reservation_gift_rewarded_id = 2;

    EXPECT_FALSE(User::IsReservationGiftRewarded());
    EXPECT_EQ(User::ApplyReservationGiftReward(), (std::vector<ItemData>{{eItemType::dia, 7}, {eItemType::ruby, 7}}));
    EXPECT_TRUE(User::IsReservationGiftRewarded());
}

} // namespace

} // namespace Kel
