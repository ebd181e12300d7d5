/*
 * Manages the crew by type: which member is in use, and what the owned members open. CheckOpen
 * goes through the types and opens special moves, passive skills and option slots, saving each of
 * these tables only if something in it was opened. Levels are kept by the skill and bonus classes,
 * for which the methods here translate a type and slot into an id. Stat totals combine bonus
 * stats, passive skills and options, but not special moves.
 */
#include "game/equipment/crew/Crew.h"

#include "game/data/GameData.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/crew/options/CrewOpt.h"
#include "game/equipment/crew/skills/CrewBonusStat.h"
#include "game/equipment/crew/skills/CrewPassiveSkill.h"
#include "game/equipment/crew/skills/CrewSpecialMove.h"

namespace Kel {

KEL_TABLE(Crew)
KEL_SAVED(Crew)

namespace {

/// The type's line up to the first member that is not owned.
std::vector<int> GetOwnedRun(int _type)
{
    std::vector<int> line = CrewList::GetList(_type);
    // The line is cut at the first gap: with members 1, 2 and 4 owned, only 1 and 2 count.
    line.erase(std::ranges::find_if_not(line, &CrewList::IsOpen), line.end());
    return line;
}

bool CheckEveryType(bool (*_check)(int))
{
    bool hasOpened = false;
    // The check must run for every type. A short-circuiting || would skip the remaining types
    // after the first one that opened something.
    for (int type = 1; type <= Crew::TYPE_CNT; ++type)
        hasOpened |= _check(type);
    return hasOpened;
}

} // namespace

void Crew::CheckBook(const Book& _book)
{
    // Types serve directly as row ids, and the loops over 1 to TYPE_CNT look each one up, so none
    // may be missing.
    TableInfo::Expect(MAX_BOOK_CNT() == TYPE_CNT, "a row for each type");
    TableInfo::Expect(_book.skill_dmg_table_id == _book.id, "the type as skill_dmg_table_id");
    TableInfo::Expect(CrewSpecialMove::GetBook(_book.special_table_id).crew_type == _book.id, "a move of this type");
    for (int slot = 1; slot <= MAX_PASSIVE_CNT; ++slot)
        TableInfo::Expect(CrewPassiveSkill::GetBook(GetPassiveId(_book.id, slot)).crew_type == _book.id,
                          "passive skills of this type");
}

std::vector<Crew::Data> Crew::ToRecord()
{
    std::vector<Data> records = GetState().m_Datas.ToVector(TYPE_CNT);
    // The id is resolved before writing, so a type without a chosen member is recorded with the
    // first of its line instead of 0.
    for (Data& record : records)
        record.used_id = GetUsedID(record.id);
    return records;
}

void Crew::FromRecord(const std::vector<Data>& _records)
{
    std::vector<Data> known;
    for (Data record : _records) {
        if (record.id < 1 || record.id > TYPE_CNT)
            continue;
        // A member that is not of this line, or that the table has lost, gives way to the first one.
        const bool isMember =
            CrewList::GetBooks().Contains(record.used_id) && CrewList::GetBook(record.used_id).crew_type == record.id;
        // 0 is enough here, because GetUsedID turns it into the first member on each read.
        known.push_back({record.id, isMember ? record.used_id : 0});
    }
    GetState().m_Datas = RecordMap(known);
}

Event<>& Crew::Changed()
{
    return GetState().m_Changed;
}

Event<>& Crew::Mounted()
{
    return GetState().m_Mounted;
}

int Crew::GetUsedID(int _type)
{
    const int id = GetState().m_Datas.Get(_type).used_id;
    return id > 0 ? id : CrewList::GetID(_type, 1);
}

void Crew::SetUsedID(int _type, int _id)
{
    // The write comes before both events, so listeners that call GetUsedID get the new member. The
    // id is taken as given: neither ownership nor type is tested here.
    GetState().m_Datas.Edit(_type).used_id = _id;
    Changed().Raise();
    Mounted().Raise();
}

void Crew::CheckOpen()
{
    if (CheckEveryType(&CheckOpenSpecial))
        CrewSpecialMove::Save(true);
    if (CheckEveryType(&CheckOpenPassiveSlot))
        CrewPassiveSkill::Save(true);
    if (CheckEveryType(&CheckOpenOptSlot))
        CrewOpt::Save(true);
}

bool Crew::CheckOpenSpecial(int _type)
{
    // An open move returns false, which keeps CheckOpen from saving when nothing has changed.
    if (!IsOpenSpecial(_type) || CrewSpecialMove::IsOpen(GetBook(_type).special_table_id))
        return false;
    CrewSpecialMove::SetOpen(GetBook(_type).special_table_id);
    return true;
}

bool Crew::CheckOpenPassiveSlot(int _type)
{
    // Each member claims the first unclaimed slot from its own on. The claims start afresh every time, or each check
    // would let the same member open one more skill.
    std::set<int> claimed;
    for (const int id : GetOwnedRun(_type)) {
        int slot = CrewList::GetBook(id).open_passive_slot;
        // Members with slots 1, 1 and 2 claim 1, 2 and 3: the second moves on from 1, and the
        // third finds 2 taken.
        while (claimed.contains(slot))
            ++slot;
        // A slot of 0 grants nothing, and a member pushed past the last slot claims none.
        if (slot >= 1 && slot <= MAX_PASSIVE_CNT)
            claimed.insert(slot);
    }

    // Open slots are removed only now, because they still had to push later members onward during
    // the claims. What is left is newly earned.
    std::erase_if(claimed, [_type](int _slot) { return IsOpenPassive(_type, _slot); });
    for (const int slot : claimed)
        CrewPassiveSkill::SetOpen(GetPassiveId(_type, slot));
    return !claimed.empty();
}

bool Crew::CheckOpenOptSlot(int _type)
{
    bool hasOpened = false;
    for (const int id : GetOwnedRun(_type)) {
        const int slot = CrewList::GetBook(id).open_opt_slot;
        // Unlike a passive slot, an option slot that is taken is not passed on: two members with
        // slot 2 open it just once.
        if (slot <= 0 || CrewOpt::IsOpen(_type, slot))
            continue;
        CrewOpt::SetOpen(_type, slot);
        hasOpened = true;
    }
    return hasOpened;
}

void Crew::CheckLv()
{
    // The stats of all bonus rows are marked, since the method is not told which type gained a
    // level.
    for (const CrewBonusStat::Book& book : CrewBonusStat::GetBooks())
        GameData::SetDirty(book.statType);
}

int Crew::GetLv(int _type)
{
    return CrewBonusStat::GetLv(GetBook(_type).skill_dmg_table_id);
}

void Crew::GetExp(int _type, int& _curr, int& _need)
{
    const int id = GetBook(_type).skill_dmg_table_id;
    _curr = CrewBonusStat::GetExp(id);
    _need = CrewBonusStat::GetBook(id).lvup_need_exp;
}

int Crew::GetPassiveId(int _type, int _slot)
{
    const Book& book = GetBook(_type);
    const std::array ids{book.passive_table_id_1, book.passive_table_id_2, book.passive_table_id_3};
    // A slot out of range is clamped, so 0 gives the first skill. The array has three entries, so
    // MAX_PASSIVE_CNT must not exceed 3.
    return ids[std::clamp(_slot, 1, MAX_PASSIVE_CNT) - 1];
}

bool Crew::IsOpenPassive(int _type, int _slot)
{
    // Without the upper bound, the clamp in GetPassiveId would let a slot past the end answer for
    // the last skill.
    return _slot <= MAX_PASSIVE_CNT && CrewPassiveSkill::IsOpen(GetPassiveId(_type, _slot));
}

int Crew::GetPassiveLv(int _type, int _slot)
{
    return CrewPassiveSkill::GetLv(GetPassiveId(_type, _slot));
}

void Crew::AddPassiveLv(int _type, int _slot)
{
    CrewPassiveSkill::AddLv(GetPassiveId(_type, _slot));
    Changed().Raise();
}

bool Crew::IsOpenSpecial(int _type)
{
    // The first member of the line alone decides; later members play no part in the special move.
    return CrewList::IsOpen(CrewList::GetID(_type, 1));
}

int Crew::GetSpecialLv(int _type)
{
    return CrewSpecialMove::GetLv(GetBook(_type).special_table_id);
}

void Crew::AddSpecialLv(int _type)
{
    CrewSpecialMove::AddLv(GetBook(_type).special_table_id);
    Changed().Raise();
}

BigInteger Crew::GetStatValue(eStatType _statType)
{
    return CrewBonusStat::GetStatValue(_statType) + CrewPassiveSkill::GetStatValue(_statType) +
           CrewOpt::GetStatValue(_statType);
}

StatTally Crew::SumRecords()
{
    StatTally sums = CrewBonusStat::SumRecords();
    sums.Add(CrewPassiveSkill::SumRecords());
    sums.Add(CrewOpt::SumRecords());
    return sums;
}

} // namespace Kel
