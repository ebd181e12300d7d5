/*
 * Answers questions about the familiars from two sources: the fixed table of members and the saved
 * records of which are owned. Winning a member goes through SetOpen, which marks the record and
 * then has Crew, CrewOpt and PhotoFrame catch up. The bonus on option slots isn't stored anywhere:
 * FindRaiser works it out from table and records on each call, and CrewOpt adds it into its sums.
 */
#include "game/equipment/crew/CrewList.h"

#include "game/character/appearance/PhotoFrame.h"
#include "game/core/Localize.h"
#include "game/equipment/crew/BattleCrew.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/options/CrewOpt.h"

namespace Kel {

KEL_TABLE(CrewList)
KEL_SAVED(CrewList)

namespace {

/// 0 for an effect that raises no slot.
int GetRaisedSlot(eCrewOwnType _type)
{
    switch (_type) {
    case eCrewOwnType::slot_1_stat_inc:
        return 1;
    case eCrewOwnType::slot_3_stat_inc:
        return 3;
    case eCrewOwnType::slot_5_stat_inc:
        return 5;
    case eCrewOwnType::slot_7_stat_inc:
        return 7;
    default:
        return 0;
    }
}

} // namespace

void CrewList::Derive(Book& _book)
{
    // Text that names no known effect becomes none, which raises no slot and gets an empty
    // description.
    _book.ownType = ParseEnum<eCrewOwnType>(Trim(_book.own_type)).value_or(eCrewOwnType::none);
}

void CrewList::CheckBook(const Book& _book)
{
    // Integer division drops the order, so 305 gives type 3.
    TableInfo::Expect(_book.id / TYPE_OFFSET == _book.crew_type, "an id of the member's type");
    TableInfo::Expect(GetGroupList().at(GetOrder(_book.id)).size() == Crew::TYPE_CNT, "five members to an order");
    TableInfo::Expect(BattleCrew::GetBooks().Get(_book.battle_id).reward_crew == _book.id, "a battle that wins it");
}

std::vector<CrewList::Data> CrewList::ToRecord()
{
    return GetState().m_Datas.ToVector();
}

void CrewList::FromRecord(const std::vector<Data>& _records)
{
    GetState().m_Datas = KnownRecords<CrewList>(_records);
    // The options may have been loaded first, and summed without the members' increases.
    CrewOpt::ResetStatValue();
}

std::vector<int> CrewList::GetList(int _type)
{
    std::vector<int> ids;
    for (const auto& [id, book] : GetBooks())
        if (book.crew_type == _type)
            ids.push_back(id);
    return ids;
}

std::map<int, std::vector<int>> CrewList::GetGroupList()
{
    std::map<int, std::vector<int>> groups;
    for (const auto& [id, book] : GetBooks())
        groups[GetOrder(id)].push_back(id);
    return groups;
}

std::string CrewList::GetDescOwnType(int _id)
{
    const Book& book = GetBook(_id);
    // Slot 0 is false here, so the effects that raise no slot fall through to the wordings below.
    if (const int slot = GetRaisedSlot(book.ownType))
        return Localize::Get(book.own_desc_id, slot, book.own_val);
    if (book.ownType == eCrewOwnType::option_slot_open)
        return Localize::Get(book.own_desc_id, book.own_val);
    return book.ownType == eCrewOwnType::get_specialmove ? Localize::Get(book.own_desc_id) : "";
}

bool CrewList::IsOpen(int _id)
{
    return GetState().m_Datas.Get(_id).is_open;
}

void CrewList::SetOpen(int _id)
{
    const int type = GetBook(_id).crew_type;
    // Ownership comes first, because the steps below depend on it: the sums, for one, count a
    // raise only if IsOpen holds for its member.
    GetState().m_Datas.Edit(_id).is_open = true;
    Crew::CheckOpenPassiveSlot(type);
    Crew::CheckOpenOptSlot(type);
    // The new member may raise a slot that already holds an option, so the cached sums are stale
    // from here on.
    CrewOpt::ResetStatValue();
    PhotoFrame::AddOpenCondition(ePhotoFrameOpenType::get_crew);
    PhotoFrame::Save(true);
}

int CrewList::GetIncOptSlotStatValue(int _crewType, int _slot)
{
    const Book* raiser = FindRaiser(_crewType, _slot);
    return raiser ? raiser->own_val : 0;
}

bool CrewList::IsIncOptSlot(int _crewType, int _slot)
{
    return FindRaiser(_crewType, _slot) != nullptr;
}

const CrewList::Book* CrewList::FindRaiser(int _crewType, int _slot)
{
    const Book* raiser = nullptr;
    // The loop runs on after a match, so a later owned member replaces an earlier one and their
    // percentages don't add up.
    for (const auto& [id, book] : GetBooks())
        if (book.crew_type == _crewType && GetRaisedSlot(book.ownType) == _slot && IsOpen(id))
            raiser = &book;
    return raiser;
}

} // namespace Kel
