#include "game/GameTest.h"
#include "game/data/Balance.h"
#include "game/data/User.h"
#include "game/online/NetworkMgr.h"
#include "game/online/ServerClock.h"
#include "game/online/StampMend.h"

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

// With the service inside the game, the clock is the device's, and the player sets it ahead and back again. Each time
// it is found set back, the stamps are mended once; from then on days and time away run as they always do.
TEST_F(UserDayTest, AClockSetBackHoldsNoDayAndNoTimeAwayBeyondTheSpanThatItMade)
{
    UseTable<Balance>("type,value\noffline_min_sec,300\noffline_max_sec,86400");
    User::Data& user = User::Instance();
    struct Start {
        const char* at;
        bool resets;
        int streak;
        int64_t awaySec;
    };
    // Each start plays a minute.
    for (const auto& [at, resets, streak, awaySec] : {
             Start{"2027-01-04T09:00:00Z", true, 1, 0},
             // A year ahead, its time away paid as always, and back: that day's reset counts for today.
             {"2028-01-04T09:00:00Z", true, 1, 86'400},
             {"2027-01-05T09:00:00Z", false, 1, 0},
             {"2027-01-05T12:00:00Z", false, 1, 10'740},
             {"2027-01-06T12:01:00Z", true, 2, 86'400},
             // A day ahead and back: the reset of tomorrow holds today, as the stored time holds it.
             {"2027-01-08T09:00:00Z", true, 1, 86'400},
             {"2027-01-07T09:00:00Z", false, 1, 0},
             {"2027-01-09T09:00:00Z", true, 2, 86'400},
         }) {
        SCOPED_TRACE(at);
        SetTime(at);
        StampMend::MendMovedClock(true);
        EXPECT_EQ(User::CheckResetTime(), resets);
        EXPECT_EQ(user.continuous_login_cnt, streak);
        User::CheckOfflineMinute();
        EXPECT_EQ(User::GetOfflineMinute() > 0 ? user.total_offline_sec : 0, awaySec);
        user.total_offline_sec = 0;
        SetTime(NetworkMgr::UtcTime().AddSeconds(60).ToString("%Y-%m-%dT%H:%M:%SZ").c_str());
        user.offline_ticks = NetworkMgr::UtcTime().Ticks;
    }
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
