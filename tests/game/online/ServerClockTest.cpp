#include "game/online/ServerClock.h"

#include "engine/device/DeviceStore.h"
#include "game/GameTest.h"
#include "game/data/Balance.h"
#include "game/data/User.h"
#include "game/dungeons/mines/Mine.h"
#include "game/missions/day7/Day7Mission.h"
#include "game/missions/passes/QuestPass.h"
#include "game/online/NetworkMgr.h"
#include "game/summon/Summon.h"
#include "game/summon/store/Shop.h"

namespace Kel {

namespace {

class ServerClockTest : public GameTest {
protected:
    static void SetTime(const char* _time, const char* _wrongUntil = nullptr, const char* _foundAt = nullptr)
    {
        const auto parse = [](const char* _text) { return _text ? DateTime::TryParse(_text) : std::nullopt; };
        ServerClock::Synchronize(*DateTime::TryParse(_time), parse(_wrongUntil), parse(_foundAt));
    }
};

// With the service inside the game, the player sets the device's clock a year ahead, starts what runs for a while, and
// sets the clock right again. The service finds it wrong at the next reading.
TEST_F(ServerClockTest, WhatAWrongClockStartedRunsFromWhenItWasFoundWrong)
{
    UseTable<Balance>("type,value\nfree_summon_ads_delay_sec,300");
    UseTable<Shop>("id,name_id,main_type,sale_type,buy_limit_type,buy_limit_cnt,used_type,condition,condition_val,"
                   "display_sec,gain_item_type,gain_item_amount,price_type,price_amount,iap_table_id\n"
                   "2,6018,package,none,weekly,1,0,,0,0,ruby,5,FREE,0,\n"
                   "11,6018,package,conditional,account,1,1,lv_reached,10,100000,ruby,5,FREE,0,");
    constexpr int MINE = 3;
    UseTable<Mine>("id,name_id,item_type,item_chance,amount_hero_threshold,amount_lv_threshold,amount_extra_threshold,"
                   "need_lvup_time,max_lv\n"
                   "3,2800113,dia,100,0.5,1,1,100,0");

    SetTime("2028-01-04T10:00:00Z");
    const int64_t wrong = ServerClock::UtcTime().Ticks;
    Summon::ApplyShowAds(eSummonGroup::weapon);
    Shop::Set(11, {.id = 11, .start_display_ticks = wrong});
    Shop::Set(2, {.id = 2, .buy_cnt = 1, .buy_ticks = wrong});
    Mine::SetSlaves(MINE, {1});
    Mine::StartMining(MINE);
    QuestPass::Reset(ServerClock::Today().Ticks);
    Day7Mission::GetStartTicks();

    struct Case {
        const char* now;
        int64_t freeVideoWait;
        int64_t mineSec;
        int64_t offerSec;
        int64_t passDays;
        bool isDay2Open;
        int weeklyBuys;
    };
    // The 5th of January 2027 is a Tuesday, and a week begins on Sunday.
    for (const auto& [now, freeVideoWait, mineSec, offerSec, passDays, isDay2Open, weeklyBuys] :
         {Case{"2027-01-05T09:00:00Z", 300, 0, 100'000, 15, false, 1},
          Case{"2027-01-06T09:00:00Z", 0, 86'400, 13'600, 14, true, 1},
          Case{"2027-01-10T09:00:00Z", 0, 5 * 86'400, -332'000, 10, true, 0}}) {
        SCOPED_TRACE(now);
        SetTime(now, "2028-01-04T10:00:05Z", "2027-01-05T09:00:00Z");
        Shop::ResetDaily();
        EXPECT_EQ(Summon::GetRemainFreeSec(eSummonGroup::weapon), freeVideoWait);
        EXPECT_EQ(Mine::GetElapsedSec(MINE), mineSec);
        EXPECT_EQ(Shop::GetRemainDisplaySec(11), offerSec);
        EXPECT_EQ(QuestPass::GetRemainResetDay(), passDays);
        EXPECT_EQ(Day7Mission::IsOpenDay(2), isDay2Open);
        EXPECT_EQ(Shop::Get(2).buy_cnt, weeklyBuys);
    }
}

// The mine's card, which credits what was mined, is first looked at two days after the clock was found wrong.
TEST_F(ServerClockTest, AMineThatAWrongClockStartedHasMinedSinceItWasFoundWrong)
{
    UseTable<Mine>("id,name_id,item_type,item_chance,amount_hero_threshold,amount_lv_threshold,amount_extra_threshold,"
                   "need_lvup_time,max_lv\n"
                   "1,2800111,gold,100,0.5,0.2,50,100,4\n2,2800112,gun_soul,100,1,1,1,100,0\n"
                   "3,2800113,dia,100,0.5,1,1,100,0");
    User::SetLv(User::GetMaxLv());
    SetTime("2028-01-04T10:00:00Z");
    Mine::SetSlaves(3, {1});
    Mine::StartMining(3);

    SetTime("2027-01-07T09:00:00Z", "2028-01-04T10:00:05Z", "2027-01-05T09:00:00Z");
    Mine::CheckValue(3);
    EXPECT_EQ(Mine::GetValue(3).At(eItemType::dia), 2 * 1440 / 2);
}

// A withdrawal asked for under the wrong clock waits its seven days from when the clock was found wrong, not a year.
TEST_F(ServerClockTest, AWithdrawalThatAWrongClockStampedEndsSevenDaysAfterItWasFoundWrong)
{
    SetTime("2028-01-04T10:00:00Z");
    DeviceStore::SetString("WithdrawAccountTicks", std::to_string(ServerClock::UtcTime().Ticks));
    for (const auto& [now, isWithdrawing] :
         {std::pair{"2027-01-11T09:00:00Z", true}, {"2027-01-12T09:00:01Z", false}}) {
        SCOPED_TRACE(now);
        SetTime(now, "2028-01-04T10:00:05Z", "2027-01-05T09:00:00Z");
        EXPECT_EQ(NetworkMgr::IsWithdrawAccount(), isWithdrawing);
    }
}

} // namespace

} // namespace Kel
