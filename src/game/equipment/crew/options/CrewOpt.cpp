/*
 * Stores the random stat options of the familiars' slots and keeps a cached sum per stat. Rolling
 * and storing are separate steps: GetRandom draws in whole units, SetOpt converts and stores, and
 * the cache stays as it was until ResetStatValue. The sums also depend on which members are owned,
 * so CrewList has them recounted when its records load or a member is won.
 */
#include "game/equipment/crew/options/CrewOpt.h"

#include "game/data/Balance.h"
#include "game/data/Stat.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/CrewList.h"

namespace Kel {

KEL_TABLE(CrewOpt)
KEL_SAVED(CrewOpt)

namespace {

constexpr int TYPE_OFFSET = 100;

int GetID(int _crewType, int _slot)
{
    return _crewType * TYPE_OFFSET + _slot;
}

} // namespace

std::vector<CrewOpt::Data> CrewOpt::ToRecord()
{
    return GetState().m_Datas.ToVector();
}

void CrewOpt::FromRecord(const std::vector<Data>& _records)
{
    // A slot that no familiar has would add to the stats unseen, and a stat that the game does not know has no sum.
    std::vector<Data> known;
    for (Data record : _records) {
        // Id 307 is type 3, slot 7; an id such as 308 or 601 names no slot and is dropped.
        const int type = record.id / TYPE_OFFSET;
        const int slot = record.id % TYPE_OFFSET;
        if (type < 1 || type > Crew::TYPE_CNT || slot < 1 || slot > Crew::MAX_OPT_SLOT_CNT)
            continue;
        // Only the stat and its value are cleared. The slot stays open and locked as it was, so
        // the player doesn't lose it.
        if (record.type == eStatType::none || record.type >= eStatType::max)
            record = {.id = record.id, .is_open = record.is_open, .is_lock = record.is_lock};
        known.push_back(record);
    }
    GetState().m_Datas = RecordMap(known);
    ResetStatValue();
}

CrewOpt::Data CrewOpt::Get(int _crewType, int _slot)
{
    return GetState().m_Datas.Get(GetID(_crewType, _slot));
}

CrewOpt::Data& CrewOpt::Edit(int _crewType, int _slot)
{
    return GetState().m_Datas.Edit(GetID(_crewType, _slot));
}

void CrewOpt::SetOpen(int _crewType, int _slot)
{
    Edit(_crewType, _slot).is_open = true;
}

void CrewOpt::SetLock(int _crewType, int _slot, bool _isLock)
{
    Edit(_crewType, _slot).is_lock = _isLock;
}

CrewOpt::Option CrewOpt::GetOpt(int _crewType, int _slot)
{
    const Data data = Get(_crewType, _slot);
    // The stored value is in stat units, while the grade ranges are in whole ones, hence the
    // division.
    return {data.type, data.value, GetStatOptionGrade(GetBooks(), data.type, data.value / Stat::BASE_MULTIPLY_UNIT)};
}

CrewOpt::Option CrewOpt::GetRandom()
{
    const StatOptionRoll roll = DrawStatOption(GetBooks());
    return {roll.statType, roll.value, roll.grade};
}

void CrewOpt::SetOpt(int _crewType, int _slot, eStatType _statType, int _value)
{
    Data& data = Edit(_crewType, _slot);
    data.type = _statType;
    // The converted value is what gets stored, so passing in a value from GetOpt would scale it
    // twice.
    data.value = Stat::ConvertStatValue(_value).ToInt();
}

std::vector<int> CrewOpt::GetResetableList(int _crewType)
{
    std::vector<int> slots;
    for (int slot = 1; slot <= Crew::MAX_OPT_SLOT_CNT; ++slot)
        if (IsOpen(_crewType, slot) && !IsLock(_crewType, slot))
            slots.push_back(slot);
    return slots;
}

int CrewOpt::GetResetChip(int _cnt)
{
    // One slot costs 7 times the base price and all seven cost it once. A count of 0 would give 8
    // times, so callers check for an empty list first.
    return Balance::GetValue(eBalanceType::crew_opt_reset_chip) * (Crew::MAX_OPT_SLOT_CNT + 1 - _cnt);
}

void CrewOpt::ResetStatValue()
{
    GetState().m_StatValues = SumRecords();
}

StatTally CrewOpt::SumRecords()
{
    StatTally sums;
    for (const auto& [id, data] : GetState().m_Datas) {
        const int increase = CrewList::GetIncOptSlotStatValue(id / TYPE_OFFSET, id % TYPE_OFFSET);
        // A value of 200 with a raise of 50 gives 200 * 150 / 100 = 300. Multiplying first
        // matters: 150 / 100 in whole numbers is 1, and the raise would vanish.
        sums.Add(data.type, BigInteger(data.value) * (100 + increase) / 100);
    }
    return sums;
}

BigInteger CrewOpt::GetStatValue(eStatType _statType)
{
    return GetState().m_StatValues.Get(_statType);
}

} // namespace Kel
