/*
 * Keeps the points, claims and paid lane of the mission pass season, and works out from them and
 * the reward table what each row owes. Row status is not stored whole: GetRow rebuilds it from the
 * points, the flags and the table. Claiming sets flags and returns the items, which the caller
 * must grant. Listeners learn of changes through two events that outlive a season.
 */
#include "game/missions/passes/QuestPass.h"

#include "engine/records/Format.h"
#include "game/core/Util.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionBook.h"
#include "game/online/NetworkMgr.h"
#include "game/online/ServerClock.h"
#include "game/online/StampMend.h"

namespace Kel {

KEL_TABLE(QuestPass)
KEL_SAVED(QuestPass)

void QuestPass::Derive(Book& _book)
{
    _book.freeItemType = ParseRewardType(_book.free_item_type);
    _book.passItemType1 = ParseRewardType(_book.pass_item_type_1);
    _book.passItemType2 = ParseRewardType(_book.pass_item_type_2);
}

void QuestPass::CheckBook(const Book& _book)
{
    // Thresholds must rise from row to row, which lets ApplyReward stop at the first unreached
    // row.
    TableInfo::Expect(_book.need_pt > GetBookOrEmpty(_book.id - 1).need_pt, "more points than the row before");
    CheckReward(_book.freeItemType, _book.free_item_cnt);
    CheckReward(_book.passItemType1, _book.pass_item_cnt_1);
    CheckReward(_book.passItemType2, _book.pass_item_cnt_2);
}

QuestPass::Data QuestPass::ToRecord()
{
    return GetState().m_Data;
}

void QuestPass::FromRecord(Data _record)
{
    // GetRow reads both arrays with at(), so they need an entry for each table row. Reset passes
    // through here as well, since a new season starts with empty arrays.
    _record.arr_is_free_rewarded = Util::ArrayCopy(_record.arr_is_free_rewarded, MAX_BOOK_CNT());
    _record.arr_is_pass_rewarded = Util::ArrayCopy(_record.arr_is_pass_rewarded, MAX_BOOK_CNT());
    GetState().m_Data = std::move(_record);
}

void QuestPass::Clear()
{
    Saved::Clear();
    // A start of 0 lies so far back that no days remain, so the first season can end as soon as
    // all rows are reached.
    Reset(0);
}

void QuestPass::Reset(int64_t _ticks)
{
    Data season;
    season.start_ticks = _ticks;
    FromRecord(season);
}

Event<>& QuestPass::PointChanged()
{
    return GetState().m_PointChanged;
}

Event<>& QuestPass::RewardStatusChanged()
{
    return GetState().m_RewardStatusChanged;
}

int64_t QuestPass::GetPt()
{
    return GetState().m_Data.pt;
}

void QuestPass::AddPt(int64_t _points)
{
    GetState().m_Data.pt += _points;
    PointChanged().Raise();
    // Raised on any gain of points while something is claimable, not just when a new row is
    // reached.
    if (IsReadyToReward())
        RewardStatusChanged().Raise();
}

bool QuestPass::IsOpenPass()
{
    return GetState().m_Data.is_pass_open;
}

void QuestPass::SetOpenPass(bool _isOpen)
{
    GetState().m_Data.is_pass_open = _isOpen;
}

int64_t QuestPass::GetRemainResetDay()
{
    // A season begun 4 days ago has 11 left; one begun 20 days ago would give -5, which is raised
    // to 0.
    return std::max<int64_t>(RESET_LIMIT_DAY - ServerClock::GetDaysSince(GetState().m_Data.start_ticks), 0);
}

bool QuestPass::MendStamps(const StampMend& _mend)
{
    return _mend.Mend(GetState().m_Data.start_ticks);
}

bool QuestPass::IsResetable()
{
    const auto isReached = [](const Book& _book) { return GetPt() >= _book.need_pt; };
    return GetRemainResetDay() == 0 && std::all_of(GetBooks().begin(), GetBooks().end(), isReached);
}

PassRow QuestPass::GetRow(int _n)
{
    const Book& book = GetBook(_n);
    const Data& data = GetState().m_Data;
    return {.threshold = book.need_pt,
            .freeReward = {book.freeItemType, book.free_item_cnt},
            .passRewards = {{book.passItemType1, book.pass_item_cnt_1}, {book.passItemType2, book.pass_item_cnt_2}},
            .isCleared = IsCleared(_n),
            .isFreeRewarded = data.arr_is_free_rewarded.at(_n - 1),
            .isPassRewarded = data.arr_is_pass_rewarded.at(_n - 1),
            .isOpenPass = data.is_pass_open};
}

bool QuestPass::IsReadyToReward()
{
    for (int n = 1; n <= MAX_BOOK_CNT(); ++n)
        if (IsReadyToReward(n))
            return true;
    return false;
}

std::vector<ItemData> QuestPass::ApplyReward(int _n, bool _save)
{
    // The row is a snapshot taken before the flags change, and the log and flags below rely on it.
    const PassRow row = GetRow(_n);
    const std::vector<ItemData> items = row.GetUnpaid(row.isOpenPass);
    // A repeated claim ends here, without progress or a log entry.
    if (items.empty())
        return items;

    Data& data = GetState().m_Data;
    data.arr_is_free_rewarded[_n - 1] = true;
    // The paid flag stays false while the lane is closed. A row claimed for free and opened later
    // then pays just its two paid rewards.
    data.arr_is_pass_rewarded[_n - 1] = row.isPassRewarded || row.isOpenPass;
    Mission::AddProgress(eMissionType::get_battle_pass_reward, 1);
    NetworkMgr::InsertLogMission(NetworkMgr::eLogTypeMission::mission_pass, Format("포인트 {0} 달성", row.threshold),
                                 items);
    // The overload for all rows passes false, so that claiming ten rows raises the event and saves
    // the pass once, not ten times.
    if (_save) {
        RewardStatusChanged().Raise();
        Save(true);
        Mission::Save(true);
    }
    return items;
}

std::vector<ItemData> QuestPass::ApplyReward()
{
    std::vector<ItemData> items;
    // Rows already claimed add nothing but do not end the loop.
    for (int n = 1; n <= MAX_BOOK_CNT() && IsCleared(n); ++n)
        for (const ItemData& item : ApplyReward(n, false))
            items.push_back(item);
    RewardStatusChanged().Raise();
    Save(true);
    return items;
}

} // namespace Kel
