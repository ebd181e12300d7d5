/*
 * Counts mission progress by row and keeps the rows that count other rows in step. Progress
 * arrives by mission type and ends in SetProgress for one id, which recounts the day's row and
 * then the top row when a goal is reached. Days that are still closed collect progress too; the
 * day matters only to IsClaimable and what builds on it. Claims mark the row, and the caller
 * grants what they return.
 */
#include "game/missions/day7/Day7Mission.h"

#include "game/core/DateTime.h"
#include "game/missions/Mission.h"
#include "game/online/NetworkMgr.h"
#include "game/online/ServerClock.h"
#include "game/online/StampMend.h"

namespace Kel {

KEL_TABLE(Day7Mission)
KEL_SAVED(Day7Mission)

namespace {

eMissionType AllClearTypeOf(int _day)
{
    // Day 3 gives day3_mission_all_clear, as long as the seven enumerators stay adjacent and in
    // order.
    return Offset(eMissionType::day1_mission_all_clear, _day - 1);
}

/// Of a row that counts others. It is stored only when it moves, so that a record that is read is written back as it
/// was.
void SetCount(int _id, int64_t _count)
{
    if (Day7Mission::Get(_id).progress != _count)
        Day7Mission::SetProgress(_id, _count);
}

} // namespace

void Day7Mission::CheckBook(const Book& _book)
{
    _book.Check();
    if (!IsDayAllClearType(_book.id))
        return;
    TableInfo::Expect(_book.missionType == AllClearTypeOf(_book.day), "the all-clear type of the row's own day");
    // The counting row is in its own day's list, hence the minus one: a day of 8 rows needs a goal
    // of 7.
    TableInfo::Expect(_book.goal == std::ssize(GetIDs(_book.day)) - 1,
                      "the number of the day's other rows as the goal");
}

Day7Mission::SaveData Day7Mission::ToRecord()
{
    // Asking through GetStartTicks fixes the first day if none is set, so a record is not written
    // without one.
    return {GetStartTicks(), GetState().m_Datas.ToVector()};
}

void Day7Mission::FromRecord(const SaveData& _record)
{
    GetState().m_StartTicks = _record.start_ticks;
    GetState().m_Datas = KnownRecords<Day7Mission>(_record.datas);
    // A record from elsewhere may hold claims that its own counting rows have not seen yet.
    Check();
}

Event<>& Day7Mission::RewardStatusChanged()
{
    return GetState().m_RewardStatusChanged;
}

Event<>& Day7Mission::ProgressChanged(int _id)
{
    // The first request creates the event. References to it stay valid, since a map does not move
    // its entries when it grows.
    return GetState().m_ProgressChanged[_id];
}

bool Day7Mission::IsDayAllClearType(int _id)
{
    const eMissionType type = GetBook(_id).missionType;
    return type >= AllClearTypeOf(1) && type <= AllClearTypeOf(DAY_CNT);
}

std::string Day7Mission::GetDesc(int _id)
{
    return Mission::GetDesc(GetBook(_id).missionType);
}

int64_t Day7Mission::GetStartTicks()
{
    int64_t& start = GetState().m_StartTicks;
    // A value below 1 means not started. The reference writes today into the state, so later calls
    // keep the same first day.
    if (start < 1)
        start = ServerClock::Today().Ticks;
    return DateTime{start}.Date().Ticks;
}

bool Day7Mission::MendStamps(const StampMend& _mend)
{
    return _mend.Mend(GetState().m_StartTicks);
}

bool Day7Mission::IsOpenDay(int _day)
{
    // The first day is day 1 with 0 days passed, so day 3 opens once 2 have passed. Opened days
    // stay open.
    return ServerClock::GetDaysSince(GetStartTicks()) + 1 >= _day;
}

Day7Mission::Data Day7Mission::Get(int _id)
{
    return GetState().m_Datas.Get(_id);
}

void Day7Mission::Set(int _id, const Data& _data)
{
    GetState().m_Datas.Edit(_id) = _data;
    IsDirty = true;
}

bool Day7Mission::IsAllCleared(int _day)
{
    // The day's counting row is in the list, so it must be done as well.
    return std::all_of(GetIDs(_day).begin(), GetIDs(_day).end(), &IsDone);
}

bool Day7Mission::IsRewardedAll()
{
    return std::all_of(GetBooks().begin(), GetBooks().end(), [](const auto& _row) { return IsRewarded(_row.first); });
}

void Day7Mission::AddProgress(eMissionType _type, int64_t _n)
{
    // Several rows may share a type, and each of them advances.
    for (const int id : GetIDs(_type))
        SetProgress(id, _n + GetProgress(id));
}

void Day7Mission::SetProgress(eMissionType _type, int64_t _value)
{
    for (const int id : GetIDs(_type))
        SetProgress(id, _value);
}

void Day7Mission::SetProgress(int _id, int64_t _value)
{
    if (_value < 0)
        return;

    const int64_t old = Get(_id).progress;
    // Carries the claim mark over, so that new progress does not make a claimed row claimable
    // again.
    Set(_id, {_id, _value, IsRewarded(_id)});
    if (_value != old)
        ProgressChanged(_id).Raise();

    // Goes on only when this call crosses the goal: with a goal of 10, 8 to 10 passes, while 8 to
    // 9 and 10 to 12 stop here.
    if (old >= GetGoal(_id) || _value < GetGoal(_id))
        return;
    // The recounts come back here through SetCount. A day's counting row skips them, and the top
    // row finds its count unchanged, so the recursion ends.
    if (!IsDayAllClearType(_id)) {
        CheckDayAllClear(GetBook(_id).day);
        CheckAllClear();
    }
    RewardStatusChanged().Raise();
}

void Day7Mission::Check()
{
    for (int day = 1; day <= DAY_CNT; ++day)
        CheckDayAllClear(day);
    // Comes last, because it reads the day rows that the loop has just counted.
    CheckAllClear();
}

void Day7Mission::CheckDayAllClear(int _day)
{
    // Stays 0 when the day has no counting row, and then nothing is stored.
    int allClear = 0;
    int count = 0;
    for (const int id : GetIDs(_day)) {
        if (IsDayAllClearType(id))
            allClear = id;
        else
            count += IsDone(id);
    }
    if (allClear != 0)
        SetCount(allClear, count);
}

void Day7Mission::CheckAllClear()
{
    int count = 0;
    // Needs a counting row for each day; at() throws if one is missing.
    for (int day = 1; day <= DAY_CNT; ++day)
        count += IsDone(GetIDs(AllClearTypeOf(day)).at(0));
    for (const int id : GetIDs(eMissionType::mission_all_clear))
        SetCount(id, count);
}

bool Day7Mission::IsClaimable(int _id)
{
    // The top row lies outside the days and is treated as one of day 7, so it cannot be claimed
    // earlier.
    const int day = _id == GetAllClearID() ? DAY_CNT : GetBook(_id).day;
    return IsOpenDay(day) && IsReadyToReward(_id);
}

bool Day7Mission::IsReadyToRewardDay(int _day)
{
    return std::any_of(GetIDs(_day).begin(), GetIDs(_day).end(), &IsClaimable);
}

bool Day7Mission::IsReadyToReward()
{
    return std::any_of(GetBooks().begin(), GetBooks().end(), [](const auto& _row) { return IsClaimable(_row.first); });
}

ItemData Day7Mission::ApplyReward(int _id, bool _save, bool _callback)
{
    Set(_id, {_id, Get(_id).progress, true});
    if (_save)
        Save(true);
    if (_callback)
        RewardStatusChanged().Raise();

    const Book& book = GetBook(_id);
    NetworkMgr::InsertLogMission(NetworkMgr::eLogTypeMission::day7, book.missionType, book.goal, {book.GetReward()});
    return book.GetReward();
}

std::vector<ItemData> Day7Mission::ApplyRewardDay(int _day)
{
    std::vector<ItemData> rewards;
    for (const int id : GetIDs(_day))
        if (IsReadyToReward(id))
            rewards.push_back(ApplyReward(id, false, false));

    Save(true);
    RewardStatusChanged().Raise();
    return rewards;
}

} // namespace Kel
