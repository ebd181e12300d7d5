/*
 * Stores rune levels and turns them into stat bonuses. Levels change through SetLv, which caps
 * them and rebuilds the cached sums that the lookup by stat type reads; loading records rebuilds
 * them too. Nothing here saves or charges, so the caller does both.
 */
#include "game/equipment/runes/Rune.h"

#include "game/data/Stat.h"
#include "game/data/StatData.h"

namespace Kel {

KEL_TABLE(Rune)
KEL_SAVED(Rune)

void Rune::Derive(Book& _book)
{
    _book.statType = ParseEnum<eStatType>(_book.stat_type).value_or(eStatType::none);
}

void Rune::CheckBook(const Book& _book)
{
    // The rune tab prints the next value with a percent sign, which would misstate a flat stat.
    TableInfo::Expect(_book.statType != eStatType::none && !Stat::IsFlat(_book.statType), "a percentage stat");
}

std::vector<Rune::Data> Rune::ToRecord()
{
    return GetState().m_Datas.ToVector();
}

void Rune::FromRecord(const std::vector<Data>& _records)
{
    GetState().m_Datas = KnownRecords<Rune>(_records);
    ResetStatValue();
}

int Rune::GetLv(int _id)
{
    return GetState().m_Datas.Get(_id).lv;
}

int Rune::GetMaxLv(int _id)
{
    return GetBook(_id).max_lv;
}

int Rune::GetTotalLv()
{
    int total = 0;
    for (const Book& book : GetBooks())
        total += GetLv(book.id);
    return total;
}

void Rune::SetLv(int _id, int _lv)
{
    // With a maximum of 10, AddLv at level 10 asks for 11 and 10 is stored.
    GetState().m_Datas.Edit(_id).lv = std::min(_lv, GetMaxLv(_id));
    ResetStatValue();
}

void Rune::Reset()
{
    // Goes through SetLv so that the cached sums follow the levels down.
    for (const Book& book : GetBooks())
        SetLv(book.id, 0);
}

BigInteger Rune::GetStatValue(int _id, int _lv)
{
    // The base comes with the first level, so that a reset gives back what the levels gave and no more, and the tab
    // shows what the rune grants.
    if (_lv <= 0)
        return 0;
    const Book& book = GetBook(_id);
    return StatData::GetValue(_lv, book.stat_base_val, book.stat_lvup_val, StatData::LINEAR);
}

BigInteger Rune::GetStatValue(eStatType _statType)
{
    return GetState().m_StatValues.Get(_statType);
}

std::string Rune::GetDesc(int _id)
{
    return Stat::GetDesc(GetBook(_id).statType, GetStatValue(_id));
}

void Rune::ResetStatValue()
{
    GetState().m_StatValues = SumRecords();
}

StatTally Rune::SumRecords()
{
    StatTally sums;
    // Runes without a record are passed over.
    for (const Book& book : GetBooks())
        if (GetState().m_Datas.Contains(book.id))
            sums.Add(book.statType, GetStatValue(book.id));
    return sums;
}

} // namespace Kel
