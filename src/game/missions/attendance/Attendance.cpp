/*
 * Tracks the attendance calendar and the login streak, and works out what today pays. The daily
 * reset moves the state on; ApplyTodayRewards then collects the items and sets is_rewarded, which
 * blocks further payment until CheckDay clears it. The finished-set counters keep growing, and
 * GetIDs reduces them to one of the two sets in the table.
 */
#include "game/missions/attendance/Attendance.h"

#include "game/data/Balance.h"
#include "game/missions/MissionBook.h"

namespace Kel {

KEL_TABLE(Attendance)
KEL_SAVED(Attendance)

namespace {

// A streak set takes five rows while its days run to 15, so a day may have no row.
constexpr int CONTINUOUS_REWARD_CNT = 5;
constexpr int SET_CNT = 2;

} // namespace

void Attendance::Derive(Book& _book)
{
    _book.itemType = ParseRewardType(_book.item_type);
}

void Attendance::CheckBook(const Book& _book)
{
    const int lastDay = _book.type == ToInt(eAttendanceType::normal) ? MAX_NORMAL_DAY : MAX_CONTINUOUS_DAY;
    TableInfo::Expect(_book.id > 0 && _book.day >= 1 && _book.day <= lastDay, "an id, and a day of the row's track");
    CheckReward(_book.itemType, _book.item_amount);
}

Attendance::Data Attendance::ToRecord()
{
    return GetState();
}

void Attendance::FromRecord(const Data& _record)
{
    // A day beyond its track would pay on no row, and a set below the first would show none. A day past the streak's
    // last stands for that one paid.
    Data data = _record;
    data.normal_lv = std::max(data.normal_lv, 0);
    data.normal_day = std::clamp(data.normal_day, 0, MAX_NORMAL_DAY);
    data.continuous_lv = std::max(data.continuous_lv, 0);
    data.continuous_day = std::clamp(data.continuous_day, 0, MAX_CONTINUOUS_DAY);
    data.continuous_rewarded_day = std::clamp(data.continuous_rewarded_day, 0, MAX_CONTINUOUS_DAY + 1);
    GetState() = {data};
}

std::vector<int> Attendance::GetIDs(eAttendanceType _type)
{
    const bool isNormal = _type == eAttendanceType::normal;
    const int setSize = isNormal ? MAX_NORMAL_DAY : CONTINUOUS_REWARD_CNT;
    // With continuous_lv at 3, the remainder is 1, so the rows at positions 5 to 9 of that track
    // are taken.
    const int set = (isNormal ? GetState().normal_lv : GetState().continuous_lv) % SET_CNT;

    std::vector<int> ids;
    int position = 0;
    // The position advances only on rows of the wanted type, so the two tracks may be mixed in the
    // table.
    for (const auto& [id, book] : GetBooks())
        if (book.type == ToInt(_type) && position++ / setSize == set)
            ids.push_back(id);
    return ids;
}

int Attendance::GetID(eAttendanceType _type, int _day)
{
    const std::vector<int> ids = GetIDs(_type);
    // A calendar day is found by its place in the set, so those rows have to stand in day order. A
    // streak day is matched by its day column instead.
    if (_type == eAttendanceType::normal)
        return _day >= 1 && _day <= std::ssize(ids) ? ids[_day - 1] : 0;

    const auto found = std::find_if(ids.begin(), ids.end(), [&](int _id) { return GetBook(_id).day == _day; });
    return found == ids.end() ? 0 : *found;
}

int Attendance::GetDay()
{
    // Also writes to the state: a fresh record's 0 becomes day 1.
    return GetState().normal_day = std::max(GetState().normal_day, 1);
}

bool Attendance::IsDayRewarded(int _day)
{
    // The flag speaks for the current day alone; earlier days count as taken regardless.
    return _day < GetDay() || (_day == GetDay() && GetState().is_rewarded);
}

int Attendance::GetContinuousDay()
{
    return GetState().continuous_day = std::max(GetState().continuous_day, 1);
}

int Attendance::GetContinuousRewardDay()
{
    // Lifts the mark to the streak's day and stores it. With the mark at 3 and the streak at 4 it
    // becomes 4, and day 3 then counts as paid.
    return GetState().continuous_rewarded_day = std::max(GetState().continuous_rewarded_day, GetContinuousDay());
}

bool Attendance::IsContinuousDayRewarded(int _day)
{
    // A day without a row counts as paid, which keeps ApplyContinuousReward from looking up id 0.
    return GetID(eAttendanceType::continuous, _day) == 0 || _day < GetContinuousRewardDay();
}

void Attendance::BeginContinuousSet()
{
    Data& data = GetState();
    ++data.continuous_lv;
    data.continuous_day = 1;
    data.continuous_rewarded_day = 1;
}

void Attendance::ResetContinuousDay()
{
    GetState().continuous_day = 1;
    // The mark survives the restart: at 8, days 1 to 7 stay paid and the next payment waits for
    // day 8 or later. Only a mark of 16, a fully paid set, opens the next set.
    if (GetState().continuous_rewarded_day > MAX_CONTINUOUS_DAY)
        BeginContinuousSet();
}

void Attendance::CheckContinuousDay()
{
    ++GetState().continuous_day;
    // The call raises the mark to the new day, so stepping from day 15 to 16 also ends the set.
    if (GetContinuousRewardDay() > MAX_CONTINUOUS_DAY)
        BeginContinuousSet();
}

void Attendance::CheckDay()
{
    Data& data = GetState();
    data.is_rewarded = false;
    // Day 30 becomes 31 and wraps to day 1 of the next set.
    if (++data.normal_day > MAX_NORMAL_DAY) {
        ++data.normal_lv;
        data.normal_day = 1;
    }
}

std::vector<ItemData> Attendance::ApplyTodayRewards()
{
    if (IsRewarded())
        return {};

    std::vector<ItemData> items{
        {eItemType::dungeon_ticket, Balance::GetValue(eBalanceType::attendance_bonus_dungeon_ticket)}};
    ApplyReward(items);
    ApplyContinuousReward(items);
    Save(true);
    return items;
}

void Attendance::ApplyReward(std::vector<ItemData>& _items)
{
    GetState().is_rewarded = true;
    if (const int id = GetID(eAttendanceType::normal, GetDay()); id > 0)
        _items.push_back(GetRewardItem(id));
}

void Attendance::ApplyContinuousReward(std::vector<ItemData>& _items)
{
    const int day = GetContinuousDay();
    if (!IsContinuousDayRewarded(day))
        _items.push_back(GetRewardItem(GetID(eAttendanceType::continuous, day)));
    // Moves on even when the day had no row. The maximum keeps a restarted streak from lowering
    // the mark: on day 2 with the mark at 8, it stays 8.
    GetState().continuous_rewarded_day = std::max(GetState().continuous_rewarded_day, day + 1);
}

} // namespace Kel
