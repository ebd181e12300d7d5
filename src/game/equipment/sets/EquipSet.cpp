/*
 * Tracks which item sets are complete and which have been claimed, and sums the claimed bonuses by
 * stat. CheckOpen derives the open flag from Equip, SetRewarded marks the claim, and the sums are
 * rebuilt after loading and after a claim.
 */
#include "game/equipment/sets/EquipSet.h"

#include "game/data/Stat.h"
#include "game/equipment/gear/Equip.h"

namespace Kel {

KEL_TABLE(EquipSet)
KEL_SAVED(EquipSet)

void EquipSet::Derive(Book& _book)
{
    _book.statType = ParseEnum<eStatType>(_book.stat_type).value_or(eStatType::none);
    // Converted once here, so that GetDesc and SumRecords use the same value.
    _book.intStatVal = Stat::ConvertStatValue(_book.stat_val);
}

void EquipSet::CheckBook(const Book& _book)
{
    TableInfo::Expect(_book.statType != eStatType::none, "a stat");
    for (const int id : _book.GetNeedIds())
        TableInfo::Expect(Equip::GetBooks().Contains(id), "five ids of Equip.csv");
}

std::vector<EquipSet::Data> EquipSet::ToRecord()
{
    return GetState().m_Datas.ToVector();
}

void EquipSet::FromRecord(const std::vector<Data>& _records)
{
    GetState().m_Datas = KnownRecords<EquipSet>(_records);
    CheckOpen();
    ResetStatValue();
}

std::string EquipSet::GetDesc(int _id)
{
    return Stat::GetDesc(GetBook(_id).statType, GetBook(_id).intStatVal);
}

bool EquipSet::IsOpen(int _id)
{
    return GetState().m_Datas.Get(_id).is_open;
}

bool EquipSet::IsRewarded(int _id)
{
    return GetState().m_Datas.Get(_id).is_rewarded;
}

void EquipSet::SetRewarded(int _id)
{
    // Does not test that the set is open; the caller must.
    GetState().m_Datas.Edit(_id).is_rewarded = true;
    ResetStatValue();
}

void EquipSet::CheckOpen()
{
    // Only ever turns the flag on, and leaves saving to the caller. The sums need no rebuild, as
    // an unclaimed set adds nothing.
    for (const Book& book : GetBooks())
        if (std::ranges::all_of(book.GetNeedIds(), &Equip::IsOpen))
            GetState().m_Datas.Edit(book.id).is_open = true;
}

BigInteger EquipSet::GetStatValue(eStatType _statType)
{
    return GetState().m_StatValues.Get(_statType);
}

void EquipSet::ResetStatValue()
{
    GetState().m_StatValues = SumRecords();
}

StatTally EquipSet::SumRecords()
{
    StatTally sums;
    for (const Book& book : GetBooks())
        if (IsRewarded(book.id))
            sums.Add(book.statType, book.intStatVal);
    return sums;
}

} // namespace Kel
