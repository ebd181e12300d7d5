/*
 * Turns condition progress into open frames, and open frames into a cached stat total. Progress
 * enters through AddOpenCondition or SetOpenCondition and passes through SetProgress, which calls
 * SetOpen once the threshold is reached; SetOpen rebuilds the total that GetStatValue reads. The
 * frame in use lives in the same State, and SetUsedID raises Mounted when it sets it, while
 * loading a record does not.
 */
#include "game/character/appearance/PhotoFrame.h"

#include "game/data/Stat.h"

namespace Kel {

KEL_TABLE(PhotoFrame)
KEL_SAVED(PhotoFrame)

namespace {

constexpr int FREE_FRAME = 1;

} // namespace

void PhotoFrame::Derive(Book& _book)
{
    _book.ownStatType = ParseStatType(_book.own_stat_type);
    _book.intOwnStatVal = Stat::ConvertStatValue(_book.own_stat_val);
    _book.openType = ParseEnum<ePhotoFrameOpenType>(_book.open_condition).value_or(ePhotoFrameOpenType::none);
}

void PhotoFrame::CheckBook(const Book& _book)
{
    ExpectStatType(_book.own_stat_type);
    TableInfo::ExpectText(_book.open_desc_id);
    // Reads openType, so Derive must have run first. A condition name it could not parse arrives
    // here as none and is refused for all but frame 1.
    TableInfo::Expect(_book.id == FREE_FRAME || _book.openType != ePhotoFrameOpenType::none, "an open condition");
}

PhotoFrame::SaveData PhotoFrame::ToRecord()
{
    return {GetUsedID(), GetState().m_Datas.ToVector()};
}

void PhotoFrame::FromRecord(const SaveData& _record)
{
    const auto isFrame = [](int _id) { return _id >= 1 && _id <= MAX_BOOK_CNT(); };
    State& state = GetState();
    state.m_Datas = {};
    for (const Data& data : _record.datas)
        if (isFrame(data.id))
            Set(data.id, data);

    // Written directly, because SetUsedID would refuse a frame that is still closed. An empty
    // record, with used_id 0, ends on frame 1.
    state.m_usedId = isFrame(_record.used_id) ? _record.used_id : FREE_FRAME;
    SetOpen(FREE_FRAME, true);
    SetOpen(state.m_usedId, true);
}

void PhotoFrame::Clear()
{
    Mounted().Clear();
    FromRecord({});
}

Event<>& PhotoFrame::Mounted()
{
    return GetState().m_Mounted;
}

std::string PhotoFrame::GetOwnDesc(int _id)
{
    return DescribeStat(GetBook(_id).ownStatType, GetBook(_id).own_stat_val);
}

PhotoFrame::Data PhotoFrame::Get(int _id)
{
    return GetState().m_Datas.Get(_id);
}

// Leaves the cached stat total as it was; a change of is_open reaches it through SetOpen.
void PhotoFrame::Set(int _id, Data _data)
{
    GetState().m_Datas.Edit(_id) = _data;
}

void PhotoFrame::SetOpen(int _id, bool _isOpen)
{
    Set(_id, {_id, _isOpen, GetOpenConditionProgress(_id)});
    ResetOwnStatValue();
}

void PhotoFrame::AddOpenCondition(ePhotoFrameOpenType _type)
{
    for (const Book& book : GetBooks())
        if (book.openType == _type)
            SetProgress(book.id, GetOpenConditionProgress(book.id) + 1);
}

bool PhotoFrame::SetOpenCondition(ePhotoFrameOpenType _type, int64_t _value)
{
    bool hasOpened = false;
    for (const Book& book : GetBooks())
        if (book.openType == _type)
            hasOpened |= SetProgress(book.id, _value);
    return hasOpened;
}

int PhotoFrame::GetUsedID()
{
    return GetState().m_usedId;
}

void PhotoFrame::SetUsedID(int _id)
{
    if (!IsOpen(_id))
        return;
    GetState().m_usedId = _id;
    Mounted().Raise();
}

BigInteger PhotoFrame::GetStatValue(eStatType _statType)
{
    return GetState().m_OwnStatValues.Get(_statType);
}

bool PhotoFrame::SetProgress(int _id, int64_t _progress)
{
    // Stored before the test, since SetOpen copies the progress back out of the record. With
    // open_condition_val 10, a progress of 9 is just kept and 10 opens the frame; a later 3
    // replaces the 10 but leaves the frame open.
    Set(_id, {_id, IsOpen(_id), _progress});
    const bool opens = !IsOpen(_id) && _progress >= GetBook(_id).open_condition_val;
    if (opens)
        SetOpen(_id, true);
    return opens;
}

void PhotoFrame::ResetOwnStatValue()
{
    GetState().m_OwnStatValues = SumOwnStatsOfOpen<PhotoFrame>(GetState().m_Datas);
}

StatTally PhotoFrame::SumRecords()
{
    return SumOwnStatsOfOpen<PhotoFrame>(GetState().m_Datas);
}

} // namespace Kel
