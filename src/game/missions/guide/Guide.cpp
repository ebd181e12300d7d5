/*
 * Keeps the chain of guide steps and the player's progress along it. Mission counts come in by
 * mission type and are stored per step, but only the current step raises events for them. A claim
 * marks its step, makes the first unclaimed one current and prepares its progress. The current id,
 * the records and the events share one state, and FromRecord repairs the id when the table no
 * longer has it.
 */
#include "game/missions/guide/Guide.h"

#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/online/NetworkMgr.h"

namespace Kel {

KEL_TABLE(Guide)
KEL_SAVED(Guide)

void Guide::AddBook(Books& _books, const Book& _book)
{
    _books.Add(_book.difficulty, _book);

    std::vector<int>& ids = _books.groups[_book.difficulty];
    // Relies on the ids before the last being sorted already, so one merge puts the new one in
    // place: orders 1, 2, 4 and a new 3 become 1, 2, 3, 4.
    std::inplace_merge(ids.begin(), ids.end() - 1, ids.end(),
                       [&](int _a, int _b) { return _books.At(_a).order < _books.At(_b).order; });
}

void Guide::CheckBook(const Book& _book)
{
    _book.Check();
    TableInfo::Expect(_book.difficulty >= 1 && _book.difficulty <= MAX_DIFFICULTY_TYPE, "a difficulty from 1 to 3");
    // GetID returns the first match, so of two rows with the same difficulty and order, the second
    // finds the other's id and fails.
    TableInfo::Expect(GetID(_book.difficulty, _book.order) == _book.id, "an order that no other step has");
}

Guide::SaveData Guide::ToRecord()
{
    return {GetCurrID(), GetState().m_Datas.ToVector()};
}

void Guide::FromRecord(const SaveData& _record)
{
    State& state = GetState();
    state.m_Datas = KnownRecords<Guide>(_record.datas);

    state.m_ID = _record.curr_id;
    if (!GetBooks().Contains(state.m_ID)) {
        // Falls back to the first unclaimed step or, with all claimed, to the last step, for which
        // IsComplete holds.
        const int firstUnclaimed = GetNextID(0);
        state.m_ID = firstUnclaimed > 0 ? firstUnclaimed : GetIDs(MAX_DIFFICULTY_TYPE).back();
    }
    // A record may end on a claimed step; if the table has an unclaimed one, that becomes current
    // here.
    if (IsRewarded(state.m_ID))
        CheckNextID();
}

Event<>& Guide::ProgressChanged()
{
    return GetState().m_ProgressChanged;
}

Event<>& Guide::ClearStatusChanged()
{
    return GetState().m_ClearStatusChanged;
}

int Guide::GetID(int _difficulty, int _order)
{
    for (const int id : GetIDs(_difficulty))
        if (GetBook(id).order == _order)
            return id;
    return 0;
}

std::string Guide::GetDesc(int _id)
{
    return Mission::GetDesc(GetBook(_id).missionType);
}

std::string Guide::GetProgressText(int _id)
{
    return Format("{0}({1}/{2})", GetDesc(_id), GetProgress(_id), GetGoal(_id));
}

int Guide::GetCurrID()
{
    // A reference, so that the first step chosen for a fresh state is stored in it.
    int& id = GetState().m_ID;
    if (id <= 0)
        id = GetIDs(1).at(0);
    return id;
}

Guide::Data Guide::Get(int _id)
{
    return GetState().m_Datas.Get(_id);
}

void Guide::Set(int _id, const Data& _data)
{
    GetState().m_Datas.Edit(_id) = _data;
    IsDirty = true;
}

bool Guide::IsCleared(int _difficulty, int _order)
{
    const int id = GetID(_difficulty, _order);
    return id > 0 && IsCleared(id);
}

bool Guide::IsComplete()
{
    const std::vector<int>& lastChapter = GetIDs(MAX_DIFFICULTY_TYPE);
    return !lastChapter.empty() && GetCurrID() == lastChapter.back() && IsRewarded(GetCurrID());
}

void Guide::AddProgress(eMissionType _missionType, int64_t _a)
{
    for (const int id : GetIDs(_missionType))
        if (IsCounting(id))
            SetProgress(id, _a + GetProgress(id));
}

void Guide::SetProgress(eMissionType _missionType, int64_t _a)
{
    // Types that set a live value reach all steps of the type, current or not; the others reach
    // those that IsCounting admits.
    for (const int id : GetIDs(_missionType))
        if (Mission::IsSetType(_missionType) || IsCounting(id))
            SetProgress(id, _a);
}

void Guide::SetProgress(int _id, int64_t _a)
{
    if (_a < 0)
        return;
    // Stored before the check for the current step, so steps that count ahead keep their progress
    // without raising events.
    Set(_id, {_id, IsRewarded(_id), _a});
    if (_id != GetCurrID())
        return;

    ProgressChanged().Raise();
    if (IsCleared(_id)) {
        ContentsMap::CheckOpen(eContentsOpenType::guide, true);
        // Further progress on a cleared step does not raise the event again until ApplyReward
        // resets the flag.
        if (!std::exchange(GetState().m_isClearStatusCall, true))
            ClearStatusChanged().Raise();
    }
    User::CheckTrackingGuide();
}

int Guide::GetNextID(int _id)
{
    for (const auto& [difficulty, ids] : GetBooks().groups)
        for (const int id : ids)
            if (id != _id && !IsRewarded(id))
                return id;
    return 0;
}

void Guide::CheckNextID()
{
    const int id = GetNextID(GetCurrID());
    if (id == 0)
        return;
    GetState().m_ID = id;

    // A live value that is there already clears the step at once; a counter starts afresh unless it counted ahead.
    const Book& step = GetBook(id);
    if (Mission::IsSetType(step.missionType))
        SetProgress(id, GetProgress(id));
    else if (step.is_prev_add <= 0)
        SetProgress(id, 0);
}

ItemData Guide::ApplyReward(int _id, bool _save)
{
    // The claim is marked before CheckNextID runs, because GetNextID skips claimed steps and
    // IsComplete needs the mark on the last one.
    Set(_id, {_id, true, Get(_id).progress});
    CheckNextID();
    GetState().m_isClearStatusCall = false;
    ClearStatusChanged().Raise();
    if (_save)
        Save(true);

    const Book& step = GetBook(_id);
    NetworkMgr::InsertLogMission(NetworkMgr::eLogTypeMission::guide, step.missionType, step.goal, {step.GetReward()});
    return step.GetReward();
}

} // namespace Kel
