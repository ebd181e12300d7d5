#include "game/data/User.h"

#include "game/character/training/PlayerTraining.h"
#include "game/data/Balance.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/dragon/DungeonDragon.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/missions/attendance/Attendance.h"
#include "game/missions/quests/Quest.h"
#include "game/online/NetworkMgr.h"
#include "game/online/ServerClock.h"
#include "game/online/StampMend.h"
#include "game/summon/Summon.h"
#include "game/summon/store/Shop.h"

namespace Kel {

namespace {

template <class... Systems>
void ResetDailyAndSave()
{
    ((Systems::ResetDaily(), Systems::Save(true)), ...);
}

void CountLogin(User::Data& _user)
{
    ++_user.login_cnt;
    const bool hasMissedADay = _user.connect_ticks < NetworkMgr::Today().AddDays(-1).Ticks;
    if (hasMissedADay) {
        _user.continuous_login_cnt = 1;
        Attendance::ResetContinuousDay();
    } else {
        ++_user.continuous_login_cnt;
        Attendance::CheckContinuousDay();
    }
    Attendance::CheckDay();
    Attendance::Save(true);
}

} // namespace

bool User::CheckResetTime()
{
    Data& user = Instance();
    if (!NetworkMgr::IsOver1Day(user.connect_ticks))
        return false;

    CountLogin(user);
    user.connect_ticks = NetworkMgr::UtcTime().Ticks;
    user.bonus_gold_show_ads_cnt = 0;
    user.is_underground_ruins_daily_rewarded = false;
    user.is_show_notice_popup = true;
    user.is_show_play_guide = true;
    Save(true);

    ResetDailyAndSave<Dungeon, DungeonDragon, PlayerTraining, Quest, ScrollBuff, Shop, Summon>();
    DayChanged().Raise();
    return true;
}

void User::CheckOfflineMinute()
{
    Data& user = Instance();
    if (user.offline_ticks > 0)
        user.total_offline_sec += std::max<int64_t>(ServerClock::GetSecondsSince(user.offline_ticks), 0);
}

int64_t User::GetOfflineMinute()
{
    int64_t& seconds = Instance().total_offline_sec;
    if (seconds < Balance::GetValue(eBalanceType::offline_min_sec))
        return 0;
    seconds = std::min<int64_t>(seconds, Balance::GetValue(eBalanceType::offline_max_sec));
    return seconds / 60;
}

bool User::IsEnableBonusGold()
{
    return Instance().bonus_gold_show_ads_cnt < Balance::GetValue(eBalanceType::bonus_gold_daily_max_cnt);
}

bool User::MendStamps(const StampMend& _mend)
{
    Data& user = Instance();
    // A day is held until the clock passes its reset, which for a reset dated tomorrow is one day more, as it would be
    // without the mend; one further ahead would hold the days for as long, and counts as made now: today is done, and
    // the next midnight begins the next day.
    // Within one boot the day's reset moves with the clock, so that a clock moved a day and back gains no day, and once
    // the clock is found past a reboot that was taken for a set-back, the midnights of that reboot are passed.
    const DateTime tomorrow = DateTime{_mend.Now()}.Date().AddDays(1);
    bool isMended = false;
    if (_mend.MovesEveryStamp()) {
        isMended = _mend.MendDay(user.connect_ticks);
    } else if (user.connect_ticks >= tomorrow.AddDays(1).Ticks) {
        user.connect_ticks = _mend.Now();
        isMended = true;
    }
    return _mend.Mend(user.offline_ticks) || isMended;
}

void User::GetBonusGoldRemainCount(int& _remain, int& _max)
{
    _max = Balance::GetValue(eBalanceType::bonus_gold_daily_max_cnt);
    _remain = _max - Instance().bonus_gold_show_ads_cnt;
}

} // namespace Kel
