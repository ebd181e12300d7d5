/*
 * Tracks the claims on level rewards, whose rows have a free and a paid lane. Whether a row is
 * reached is worked out from the player's level each time, while claims and opened lanes are
 * stored. GetRow joins the table, the level and the record into one PassRow, on which the ready
 * checks and ApplyReward build.
 */
#include "game/missions/passes/LvPass.h"

#include "engine/records/Format.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionBook.h"
#include "game/online/NetworkMgr.h"

namespace Kel {

KEL_TABLE(LvPass)
KEL_SAVED(LvPass)

void LvPass::Derive(Book& _book)
{
    _book.freeItemType = ParseRewardType(_book.free_item_type);
    _book.passItemType1 = ParseRewardType(_book.pass_item_type_1);
}

void LvPass::CheckBook(const Book& _book)
{
    TableInfo::Expect(_book.step >= 1 && _book.step <= MAX_STEP_CNT, "a step from 1 to 9");
    // Row 5 needs a level above that of row 4. Where there is no row before, GetBook gives an
    // empty book of level 0, so the first row must have a level of at least 1.
    TableInfo::Expect(_book.lv > GetBook(_book.id - 1).lv, "a level above that of the row before");
    CheckReward(_book.freeItemType, _book.free_item_cnt);
    CheckReward(_book.passItemType1, _book.pass_item_cnt_1);
}

LvPass::SaveData LvPass::ToRecord()
{
    return {GetState().m_IsPassOpens, GetState().m_Datas.ToVector()};
}

void LvPass::FromRecord(const SaveData& _record)
{
    // IsOpenPass and SetOpenPass index this list with at, up to MAX_STEP_CNT - 1, so it needs that
    // length whatever the record held.
    GetState().m_IsPassOpens = Util::ArrayCopy(_record.arr_is_pass_open, MAX_STEP_CNT);
    GetState().m_Datas = KnownRecords<LvPass>(_record.datas);
}

Event<>& LvPass::PointChanged()
{
    return GetState().m_PointChanged;
}

Event<>& LvPass::RewardStatusChanged()
{
    return GetState().m_RewardStatusChanged;
}

void LvPass::CheckPt()
{
    PointChanged().Raise();
    if (IsReadyToReward())
        RewardStatusChanged().Raise();
}

std::vector<int> LvPass::GetIDs(int _step)
{
    std::vector<int> ids;
    for (const auto& [id, book] : GetBooks())
        if (book.step == _step)
            ids.push_back(id);
    return ids;
}

PassRow LvPass::GetRow(int _id)
{
    const Book& book = GetBook(_id);
    const Data data = GetState().m_Datas.Get(_id);
    return {.threshold = book.lv,
            .freeReward = {book.freeItemType, book.free_item_cnt},
            .passRewards = {{book.passItemType1, book.pass_item_cnt_1}},
            .isCleared = IsCleared(_id),
            .isFreeRewarded = data.is_free_rewarded,
            .isPassRewarded = data.is_pass_rewarded,
            .isOpenPass = IsOpenPass(book.step)};
}

bool LvPass::IsCleared(int _id)
{
    return User::GetLv() >= GetBook(_id).lv;
}

bool LvPass::IsStepCleared(int _step)
{
    const std::vector<int> ids = GetIDs(_step);
    return std::all_of(ids.begin(), ids.end(), &IsCleared);
}

bool LvPass::IsOpenPass(int _step)
{
    // The test comes first so that step 0, as in an empty book, gives false instead of an index
    // below the list. A step above 9 makes at throw.
    return _step >= 1 && GetState().m_IsPassOpens.at(_step - 1);
}

void LvPass::SetOpenPass(int _step, bool _isOpen)
{
    GetState().m_IsPassOpens.at(_step - 1) = _isOpen;
}

bool LvPass::IsReadyToRewardStep(int _step)
{
    const std::vector<int> ids = GetIDs(_step);
    return IsStepOpened(_step) && std::any_of(ids.begin(), ids.end(), [](int _id) { return IsReadyToReward(_id); });
}

bool LvPass::IsReadyToReward()
{
    for (int step = 1; step <= MAX_STEP_CNT && IsStepOpened(step); ++step)
        if (IsReadyToRewardStep(step))
            return true;
    return false;
}

std::vector<ItemData> LvPass::ApplyReward(int _id, bool _save)
{
    const PassRow row = GetRow(_id);
    const std::vector<ItemData> items = row.GetUnpaid(row.isOpenPass);
    // When nothing is due, the record, the mission count and the log stay untouched.
    if (items.empty())
        return items;

    // A row claimed with its lane closed stores true and false; claimed again once the lane is
    // open, it stores true and true.
    GetState().m_Datas.Edit(_id) = {_id, true, row.isPassRewarded || row.isOpenPass};
    Mission::AddProgress(eMissionType::get_battle_pass_reward, 1);
    NetworkMgr::InsertLogMission(NetworkMgr::eLogTypeMission::lv_pass, Format("레벨 {0} 달성", row.threshold), items);
    if (_save) {
        RewardStatusChanged().Raise();
        Save(true);
        Mission::Save(true);
    }
    return items;
}

std::vector<ItemData> LvPass::ApplyReward(int _step)
{
    std::vector<ItemData> items;
    for (const int id : GetIDs(_step)) {
        // Levels rise with the ids, as CheckBook demands, so no later row can be reached either.
        if (!IsCleared(id))
            break;
        // Passing false holds back the event and the save, which then follow once after the loop
        // instead of once for each row.
        for (const ItemData& item : ApplyReward(id, false))
            items.push_back(item);
    }
    RewardStatusChanged().Raise();
    Save(true);
    return items;
}

} // namespace Kel
