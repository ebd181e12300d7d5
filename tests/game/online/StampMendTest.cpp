#include "game/online/StampMend.h"

#include "engine/device/DeviceStore.h"
#include "game/GameTest.h"
#include "game/core/Settings.h"
#include "game/data/Balance.h"
#include "game/data/User.h"
#include "game/dungeons/mines/Mine.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/missions/day7/Day7Mission.h"
#include "game/missions/passes/QuestPass.h"
#include "game/online/NetworkMgr.h"
#include "game/online/ServerClock.h"
#include "game/online/cloud/Cloud.h"
#include "game/summon/Summon.h"
#include "game/summon/store/Shop.h"

#include <fmt/format.h>

namespace Kel {

namespace {

constexpr int64_t SESSION_SEC = 600;
constexpr int64_t VIDEO_WAIT_SEC = 300;
constexpr int64_t OFFER_SEC = 100'000;
constexpr int64_t AWAY_MAX_SEC = 86'400;
constexpr int64_t WITHDRAWAL_SEC = 7 * 86'400;
constexpr int MINE = 3;
constexpr int OFFER = 11;
constexpr int WEEKLY = 2;
constexpr int SCROLL = 1;

DateTime At(const char* _time)
{
    return *DateTime::TryParse(_time);
}

int64_t SecondsBetween(DateTime _from, DateTime _to)
{
    return (_to.Ticks - _from.Ticks) / DateTime::TICKS_PER_SECOND;
}

int64_t DaysBetween(DateTime _from, DateTime _to)
{
    return (_to.Date().Ticks - _from.Date().Ticks) / DateTime::TICKS_PER_DAY;
}

/// A start of the game: the right time, and what the device's clock says, which the built-in service serves.
struct Reading {
    const char* right;
    const char* device = nullptr;
    /// Starts everything that is stamped: a free video, a mine, an offer, a weekly purchase, the pass, the seven-day
    /// mission, a scroll buff and a withdrawal.
    bool starts = false;
    /// Starts that name the boot of the one before follow it within that boot, whose clock runs with the right one;
    /// any other is a boot of its own. Without a name the device tells no boot from another.
    const char* boot = nullptr;
    /// The launch ends at the title, before the login has settled the records, and the next is a process of its own.
    bool endsAtTitle = false;

    DateTime Right() const { return At(right); }
    DateTime Device() const { return At(device ? device : right); }
    bool IsWrong() const { return device && Right() != Device(); }
};

struct Walk {
    const char* name;
    std::vector<Reading> readings;
    /// How many millionths the boot clock runs ahead of the right one.
    int64_t bootDrift = 0;
};

class StampMendTest : public GameTest {
protected:
    StampMendTest()
    {
        UseTable<Balance>(fmt::format("type,value\nfree_summon_ads_delay_sec,{}\noffline_min_sec,300\n"
                                      "offline_max_sec,{}",
                                      VIDEO_WAIT_SEC, AWAY_MAX_SEC));
        UseTable<Shop>(
            fmt::format("id,name_id,main_type,sale_type,buy_limit_type,buy_limit_cnt,used_type,condition,condition_val,"
                        "display_sec,gain_item_type,gain_item_amount,price_type,price_amount,iap_table_id\n"
                        "{},6018,package,none,weekly,1,0,,0,0,ruby,5,FREE,0,\n"
                        "{},6018,package,conditional,account,1,1,lv_reached,10,{},ruby,5,FREE,0,",
                        WEEKLY, OFFER, OFFER_SEC));
        UseTable<Mine>("id,name_id,item_type,item_chance,amount_hero_threshold,amount_lv_threshold,"
                       "amount_extra_threshold,need_lvup_time,max_lv\n"
                       "3,2800113,dia,100,0.5,1,1,100,0");
        UseTable<ScrollBuff>("id,type,daily_limit_cnt,duration,base_val,add_lvup_val,max_lv,lvup_need_exp\n"
                             "1,inc_gold,3,1200,100,10,20,3");
    }

    static void StartEverything()
    {
        const int64_t now = ServerClock::UtcTime().Ticks;
        Summon::ApplyShowAds(eSummonGroup::weapon);
        Shop::Set(OFFER, {.id = OFFER, .start_display_ticks = now});
        Shop::Set(WEEKLY, {.id = WEEKLY, .buy_cnt = 1, .buy_ticks = now});
        Mine::SetSlaves(MINE, {1});
        Mine::StartMining(MINE);
        QuestPass::Reset(ServerClock::Today().Ticks);
        Day7Mission::GetStartTicks();
        ScrollBuff::Apply(SCROLL, false);
        DeviceStore::SetString("WithdrawAccountTicks", std::to_string(now));
    }

    /// Plays each start for a while, as the game does around its stamps, and holds every stamped span to its rule.
    void Play(const Walk& _walk)
    {
        SCOPED_TRACE(_walk.name);
        std::optional<DateTime> started;
        std::optional<DateTime> pendingStart;
        bool isPendingInOneBoot = false;
        std::optional<DateTime> lastEnd;
        bool wasLastWrong = false;
        DateTime lastResetRight;
        bool isOfferOver = false;
        const Reading* last = nullptr;
        DateTime bootStart;
        std::string bootId;
        // The days played in a row and the scrolls used today, by the right clock.
        int streak = 0;
        std::optional<DateTime> lastDay;
        int scrollsUsed = 0;
        bool wasLastKnown = false;
        // Whether the time since the last start that played is known, through the launches at the title since.
        bool isGapKnown = true;
        // A clock ahead across a reboot counts as time away: what ran since the start may run ahead by as much.
        int64_t creditSec = 0;
        for (const Reading& reading : _walk.readings) {
            const DateTime right = reading.Right();
            SCOPED_TRACE(fmt::format("right {} device {}", right.ToString("%Y-%m-%d %H:%M"),
                                     reading.Device().ToString("%Y-%m-%d %H:%M")));
            // Within one boot the time since the last start is known, however the clock was set.
            const bool isSameBoot = reading.boot && last && last->boot && std::string_view(reading.boot) == last->boot;
            if (!isSameBoot) {
                bootStart = right;
                bootId = reading.boot ? fmt::format("{}@{}", reading.boot, right.Ticks) : "";
            }
            const auto bootAt = [&](DateTime _right) {
                const int64_t ran = (_right.Ticks - bootStart.Ticks) / 10;
                Clock::SetBoot(bootId, ran + ran / 1'000'000 * _walk.bootDrift);
            };
            const bool isKnown = (isSameBoot || (!reading.IsWrong() && !wasLastWrong)) && isGapKnown;
            if (!isSameBoot && reading.IsWrong())
                creditSec += std::max<int64_t>(SecondsBetween(right, reading.Device()), 0);
            last = &reading;
            // A launch that ends at the title is a process of its own that reads the clock before the records settle,
            // and the next starts from what was saved.
            if (reading.endsAtTitle) {
                Restart();
                bootAt(right);
                ServerClock::Synchronize(reading.Device());
                StampMend::MendMovedClock(false);
                Restart();
                wasLastWrong = wasLastWrong || reading.IsWrong();
                isGapKnown = isKnown;
                continue;
            }
            bootAt(right);
            ServerClock::Synchronize(reading.Device());
            StampMend::MendMovedClock(true);
            User::Data& user = User::Instance();

            const bool isReset = User::CheckResetTime();
            if (isSameBoot) {
                EXPECT_EQ(isReset, right.Date() != lastResetRight.Date()) << "a day gained or lost within a boot";
            } else if (!isReset && !reading.IsWrong()) {
                // A reset held by the day's own rule holds for a day more at most.
                EXPECT_LT(DaysBetween(lastResetRight, right), 2) << "a day held too long";
            }
            if (isReset)
                lastResetRight = right;
            if (isKnown && wasLastKnown) {
                if (right.Date() > *lastDay) {
                    streak = DaysBetween(*lastDay, right) == 1 ? streak + 1 : 1;
                    scrollsUsed = 0;
                }
                EXPECT_EQ(user.continuous_login_cnt, streak) << "the days played in a row";
                EXPECT_EQ(ScrollBuff::GetRemainDailyCnt(SCROLL), ScrollBuff::GetMaxDailyCnt(SCROLL) - scrollsUsed)
                    << "the scrolls of the day";
            } else if (isKnown || isReset) {
                // What a wrong clock did across a reboot is not known: the count goes on from what the game holds.
                streak = user.continuous_login_cnt;
                scrollsUsed = ScrollBuff::GetMaxDailyCnt(SCROLL) - ScrollBuff::GetRemainDailyCnt(SCROLL);
            }
            // A wrong clock that held the day counted nothing, and the days are known again from the next known start.
            if (isKnown || isReset) {
                lastDay = right.Date();
                wasLastKnown = isKnown;
            }

            User::CheckOfflineMinute();
            const int64_t paid = User::GetOfflineMinute() > 0 ? user.total_offline_sec : 0;
            user.total_offline_sec = 0;
            user.offline_ticks = ServerClock::UtcTime().Ticks;
            if (lastEnd) {
                const int64_t away = SecondsBetween(*lastEnd, right);
                const int64_t rule = away < 300 ? 0 : std::min(away, AWAY_MAX_SEC);
                if (isKnown)
                    EXPECT_EQ(paid, rule) << "time away as its rule has it";
                else if (reading.IsWrong())
                    EXPECT_LE(paid, AWAY_MAX_SEC);
                else
                    EXPECT_LE(paid, rule) << "time away paid twice";
            }

            // What a wrong clock started is known by the right clock from the next right reading on: exactly when the
            // device ran one boot in between, and otherwise by as long as the wrong clock had run.
            if (reading.starts) {
                StartEverything();
                creditSec = 0;
                ++scrollsUsed;
                if (reading.IsWrong()) {
                    pendingStart = right;
                    isPendingInOneBoot = true;
                } else {
                    started = right;
                }
            } else if (pendingStart) {
                isPendingInOneBoot = isPendingInOneBoot && isSameBoot;
                if (!reading.IsWrong()) {
                    started = isPendingInOneBoot ? *pendingStart : right.AddSeconds(-SESSION_SEC);
                    pendingStart.reset();
                }
            }
            if (started && !reading.IsWrong()) {
                const int64_t since = SecondsBetween(*started, right);
                const int64_t wait = Summon::GetRemainFreeSec(eSummonGroup::weapon);
                EXPECT_TRUE(wait >= 0 && wait <= VIDEO_WAIT_SEC) << "free video waits " << wait;
                if (since >= VIDEO_WAIT_SEC) {
                    EXPECT_EQ(wait, 0) << "free video";
                }
                const int64_t mined = Mine::GetElapsedSec(MINE);
                EXPECT_TRUE(mined >= 0 && mined <= since + creditSec) << "the mine worked " << mined << " of " << since;
                EXPECT_LE(Shop::GetRemainDisplaySec(OFFER), OFFER_SEC);
                if (isOfferOver || since >= OFFER_SEC) {
                    EXPECT_FALSE(Shop::IsOpen(OFFER)) << "an offer that was over";
                }
                isOfferOver = !Shop::IsOpen(OFFER);
                const int64_t days = DaysBetween(*started, right);
                EXPECT_LE(QuestPass::GetRemainResetDay(), std::max<int64_t>(QuestPass::RESET_LIMIT_DAY - days + 1, 0))
                    << "the pass";
                EXPECT_TRUE(Day7Mission::IsOpenDay(static_cast<int>(std::min<int64_t>(days + 1, 7))));
                Shop::ResetDaily();
                if (right.AddDays(-right.DayOfWeek()).Date() > started->AddDays(-started->DayOfWeek()).Date()) {
                    EXPECT_EQ(Shop::Get(WEEKLY).buy_cnt, 0) << "a weekly limit of an earlier week";
                }
                EXPECT_EQ(NetworkMgr::GetWithdrawTicks() <= ServerClock::UtcTime().Ticks, true);
                // Erased seven days after it was asked for, and not a day later; then the profile is gone.
                const bool isWithin = since + creditSec < WITHDRAWAL_SEC;
                if (isWithin || (since >= WITHDRAWAL_SEC && since < WITHDRAWAL_SEC + 86'400)) {
                    EXPECT_EQ(NetworkMgr::IsWithdrawAccount(), since < WITHDRAWAL_SEC) << "the withdrawal";
                }
            }

            bootAt(right.AddSeconds(SESSION_SEC));
            ServerClock::Synchronize(reading.Device().AddSeconds(SESSION_SEC));
            user.offline_ticks = ServerClock::UtcTime().Ticks;
            Cloud::SaveToLocal();
            lastEnd = right.AddSeconds(SESSION_SEC);
            wasLastWrong = reading.IsWrong();
            isGapKnown = true;
        }
        EXPECT_FALSE(NetworkMgr::IsWithdrawAccount()) << "a withdrawal after its seven days";
    }
};

// Each walk starts everything once, and but for the one that reaches a year on ends within a day after the seven days
// of the withdrawal.
TEST_F(StampMendTest, EveryStampedSpanRunsAsItsRuleHasItWhereverTheClockWasSet)
{
    const std::vector<Walk> walks = {
        {"a year ahead and back",
         {{"2027-01-04T09:00:00Z"},
          {"2027-01-04T10:00:00Z", "2028-01-04T10:00:00Z", true},
          {"2027-01-05T09:00:00Z"},
          {"2027-01-05T12:00:00Z"},
          {"2027-01-06T12:00:00Z"},
          {"2027-01-07T09:00:00Z"},
          {"2027-01-11T09:00:00Z"},
          {"2027-01-12T12:00:00Z"}}},
        {"a day ahead, back and forward",
         {{"2027-01-04T09:00:00Z"},
          {"2027-01-04T10:00:00Z", "2027-01-05T10:00:00Z", true},
          {"2027-01-04T12:00:00Z"},
          {"2027-01-06T09:00:00Z"},
          {"2027-01-06T09:20:00Z", "2027-01-07T09:20:00Z"},
          {"2027-01-06T12:00:00Z"},
          {"2027-01-07T09:00:00Z"},
          {"2027-01-11T12:00:00Z"}}},
        {"hops after an episode",
         {{"2027-01-04T09:00:00Z", nullptr, true},
          {"2027-01-04T10:00:00Z", "2028-01-04T10:00:00Z"},
          {"2027-01-05T09:00:00Z"},
          {"2027-01-05T10:00:00Z", "2027-01-06T10:00:00Z"},
          {"2027-01-05T12:00:00Z"},
          {"2027-01-06T12:00:00Z"},
          {"2027-01-06T12:30:00Z", "2027-01-07T09:00:00Z"},
          {"2027-01-06T13:00:00Z"},
          {"2027-01-06T13:15:00Z", "2027-01-07T09:10:00Z"},
          {"2027-01-06T13:30:00Z"},
          {"2027-01-11T12:00:00Z"}}},
        {"the right date reaching the stamps of a year ahead",
         {{"2027-01-04T09:00:00Z"},
          {"2027-01-04T10:00:00Z", "2028-01-04T09:00:00Z", true},
          {"2027-01-05T09:00:00Z"},
          {"2028-01-04T09:30:00Z"},
          {"2028-01-05T09:00:00Z"},
          {"2028-01-20T09:00:00Z"}}},
        {"set back by seconds",
         {{"2027-01-04T09:00:00Z"},
          {"2027-01-04T09:20:00Z", "2027-01-04T09:20:40Z", true},
          {"2027-01-04T09:30:10Z"},
          {"2027-01-04T09:50:05Z"},
          {"2027-01-05T09:00:00Z"},
          {"2027-01-12T09:00:00Z"}}},
        {"a week behind as the device boots, then right within the boot",
         {{"2027-01-04T09:00:00Z", nullptr, true, "first"},
          {"2027-01-04T09:20:00Z", "2026-12-28T09:20:00Z", false, "second"},
          {"2027-01-04T10:00:00Z", nullptr, false, "second"},
          {"2027-01-05T09:00:00Z", nullptr, false, "second"},
          {"2027-01-11T08:00:00Z", nullptr, false, "second"},
          {"2027-01-11T10:00:00Z", nullptr, false, "second"}}},
        {"a day ahead and back within a boot, and ahead again",
         {{"2027-01-04T09:00:00Z", nullptr, false, "one"},
          {"2027-01-04T10:00:00Z", "2027-01-05T10:00:00Z", true, "one"},
          {"2027-01-04T12:00:00Z", nullptr, false, "one"},
          {"2027-01-05T09:00:00Z", nullptr, false, "one"},
          {"2027-01-06T09:00:00Z", "2027-01-07T09:00:00Z", false, "one"},
          {"2027-01-06T12:00:00Z", "2027-01-07T12:00:00Z", false, "one"},
          {"2027-01-07T09:00:00Z", nullptr, false, "one"},
          {"2027-01-11T08:00:00Z", nullptr, false, "one"},
          {"2027-01-11T12:00:00Z", nullptr, false, "one"}}},
        {"ahead across a reboot, back within the next boot",
         {{"2027-01-04T09:00:00Z", nullptr, true, "one"},
          {"2027-01-05T09:00:00Z", "2027-01-06T09:00:00Z", false, "two"},
          {"2027-01-05T12:00:00Z", nullptr, false, "two"},
          {"2027-01-06T12:00:00Z", nullptr, false, "two"},
          {"2027-01-11T12:00:00Z", nullptr, false, "three"}}},
        {"the boot clock drifting by a little",
         {{"2027-01-04T09:00:00Z", nullptr, true, "one"},
          {"2027-01-04T12:00:00Z", nullptr, false, "one"},
          {"2027-01-05T09:00:00Z", nullptr, false, "one"},
          {"2027-01-07T21:00:00Z", nullptr, false, "one"},
          {"2027-01-11T08:00:00Z", nullptr, false, "one"},
          {"2027-01-11T10:00:00Z", nullptr, false, "one"}},
         40},
        // A launch that ends at the title keeps what it found for the next one within the boot: the clock put right,
        // and the set-back of the reboot.
        {"put right within a boot by a launch that ends at the title",
         {{"2027-01-04T09:00:00Z", nullptr, true, "one"},
          {"2027-01-04T09:20:00Z", "2026-12-28T09:20:00Z", false, "two"},
          {"2027-01-04T09:40:00Z", nullptr, false, "two", true},
          {"2027-01-04T10:00:00Z", nullptr, false, "two"},
          {"2027-01-05T09:00:00Z", nullptr, false, "two"},
          {"2027-01-11T08:00:00Z", nullptr, false, "two"},
          {"2027-01-11T10:00:00Z", nullptr, false, "two"}}},
        {"a week behind from a launch that ends at the title",
         {{"2027-01-04T09:00:00Z", nullptr, true, "one"},
          {"2027-01-04T09:20:00Z", "2026-12-28T09:20:00Z", false, "two", true},
          {"2027-01-04T09:30:00Z", "2026-12-28T09:30:00Z", false, "two"},
          {"2027-01-04T10:00:00Z", nullptr, false, "two"},
          {"2027-01-05T09:00:00Z", nullptr, false, "two"},
          {"2027-01-11T08:00:00Z", nullptr, false, "two"},
          {"2027-01-11T10:00:00Z", nullptr, false, "two"}}},
        {"behind and then right, each found at the title",
         {{"2027-01-04T09:00:00Z", nullptr, true, "one"},
          {"2027-01-04T09:20:00Z", "2026-12-28T09:20:00Z", false, "two", true},
          {"2027-01-04T09:40:00Z", nullptr, false, "two", true},
          {"2027-01-04T10:00:00Z", nullptr, false, "two"},
          {"2027-01-05T09:00:00Z", nullptr, false, "two"},
          {"2027-01-11T08:00:00Z", nullptr, false, "two"},
          {"2027-01-11T10:00:00Z", nullptr, false, "two"}}},
        // The midnight of a new week passes while the device reboots behind the last time that the game knew, by a
        // month and by minutes, and the clock is put right within that boot: that day's reset and the week's run once.
        {"a month behind across a reboot at midnight, then right",
         {{"2027-01-08T20:00:00Z"},
          {"2027-01-09T23:40:00Z", nullptr, true},
          {"2027-01-10T00:10:00Z", "2026-12-10T00:10:00Z", false, "one"},
          {"2027-01-10T00:40:00Z", nullptr, false, "one"},
          {"2027-01-11T09:00:00Z", nullptr, false, "one"},
          {"2027-01-16T22:00:00Z", nullptr, false, "one"},
          {"2027-01-17T09:00:00Z", nullptr, false, "one"}}},
        {"minutes behind across a reboot at midnight, then right",
         {{"2027-01-08T20:00:00Z"},
          {"2027-01-09T23:40:00Z", nullptr, true},
          {"2027-01-10T00:10:00Z", "2027-01-09T23:30:00Z", false, "one"},
          {"2027-01-10T00:40:00Z", nullptr, false, "one"},
          {"2027-01-11T09:00:00Z", nullptr, false, "one"},
          {"2027-01-16T22:00:00Z", nullptr, false, "one"},
          {"2027-01-17T09:00:00Z", nullptr, false, "one"}}},
    };
    for (const Walk& walk : walks) {
        Play(walk);
        DeviceStore::DeleteAll();
        Restart();
    }
}

// A server's clock rules: the reply to a time request that was read a few seconds before it arrived is no step back,
// and even a reading behind the game's clock mends nothing.
TEST_F(StampMendTest, AgainstAServerALateTimeReplyNeverStepsTheClockBackAndNothingIsMended)
{
    Settings::Get().serverUrl = "https://kel.example";
    struct Restore {
        ~Restore() { Settings::Get().serverUrl.clear(); }
    } restore;
    const DateTime first = At("2027-01-04T09:00:00Z");
    ServerClock::Synchronize(first, !StampMend::IsClockTheDevice());
    StartEverything();
    Clock::PassRealTime(10);
    User::Instance().offline_ticks = ServerClock::UtcTime().Ticks;
    const int64_t mineStart = Mine::Get(MINE).start_ticks;
    const int64_t withdrawal = NetworkMgr::GetWithdrawTicks();

    ServerClock::Synchronize(first.AddSeconds(7), !StampMend::IsClockTheDevice());
    EXPECT_GE(ServerClock::UtcTime().Ticks, User::Instance().offline_ticks) << "the clock stepped back";
    ServerClock::Synchronize(first.AddSeconds(-3600));
    StampMend::MendMovedClock(true);
    EXPECT_EQ(Mine::Get(MINE).start_ticks, mineStart);
    EXPECT_EQ(NetworkMgr::GetWithdrawTicks(), withdrawal);
}

} // namespace

} // namespace Kel
