/*
 * Keeps which treasures are open and derives from that one value per option, which GetOptValue
 * reads without a search. Only the open flags go into the record; FromRecord rebuilds the values
 * from the table. Loading and buying both pass through SetOptValue, which marks the affected stats
 * dirty.
 */
#include "game/equipment/treasures/Treasure.h"

#include "game/core/Localize.h"
#include "game/data/GameData.h"

namespace Kel {

KEL_TABLE(Treasure)
KEL_SAVED(Treasure)

void Treasure::Derive(Book& _book)
{
    // A name that does not parse becomes none, which CheckBook then rejects.
    _book.optType = ParseEnum<eTreasureType>(_book.opt_type).value_or(eTreasureType::none);
    _book.priceItemType = ParseEnum<eItemType>(_book.price_item_type).value_or(eItemType::none);
}

void Treasure::CheckBook(const Book& _book)
{
    TableInfo::Expect(_book.optType != eTreasureType::none, "an option type");
    TableInfo::Expect(_book.priceItemType != eItemType::none, "an item type");
    // The count includes the row itself, so 1 means that no other row would overwrite its value in
    // m_OptValues.
    TableInfo::Expect(std::ranges::count(GetBooks(), _book.optType, &Book::optType) == 1, "one row to an option");
}

std::vector<Treasure::Data> Treasure::ToRecord()
{
    return GetState().m_Datas.ToVector();
}

void Treasure::FromRecord(const std::vector<Data>& _records)
{
    // Has to precede the loop, because IsOpen reads these records.
    GetState().m_Datas = KnownRecords<Treasure>(_records);
    // Gathered apart from the state so that SetOptValue can still compare with the old values. An
    // option without an open treasure stays 0 here, which clears what an earlier record had set.
    decltype(State::m_OptValues) values{};
    for (const Book& book : GetBooks())
        if (IsOpen(book.id))
            values.at(ToInt(book.optType)) = book.opt_val;
    for (size_t type = 0; type < values.size(); ++type)
        SetOptValue(static_cast<eTreasureType>(type), values[type]);
}

int Treasure::GetOptValue(eTreasureType _type)
{
    return GetState().m_OptValues.at(ToInt(_type));
}

int Treasure::GetRecordedOptValue(eTreasureType _type)
{
    int value = 0;
    for (const Book& book : GetBooks())
        if (book.optType == _type && IsOpen(book.id))
            value = book.opt_val;
    return value;
}

bool Treasure::IsOpen(int _id)
{
    return GetState().m_Datas.Get(_id).is_open;
}

void Treasure::SetOpen(int _id)
{
    const Book& book = GetBook(_id);
    GetState().m_Datas.Edit(_id).is_open = true;
    SetOptValue(book.optType, book.opt_val);
}

std::string Treasure::GetDesc(int _id)
{
    const Book& book = GetBook(_id);
    // Durations are kept in seconds and shown in minutes.
    const bool isDuration = book.optType >= eTreasureType::add_scroll_buff_duraion_growth_gold;
    // Whole minutes only: 1800 is shown as 30, and 90 as 1. The test for a duration relies on
    // those options standing last in eTreasureType.
    return Localize::Get(book.desc_id, isDuration ? book.opt_val / 60 : book.opt_val);
}

void Treasure::SetOptValue(eTreasureType _type, int _value)
{
    // The totals hold the passive skills' share, which some options raise.
    int& value = GetState().m_OptValues.at(ToInt(_type));
    // Stores the new value and compares the old one in a single step, so an unchanged option
    // dirties nothing.
    if (std::exchange(value, _value) == _value)
        return;
    // Runs through all stats without stopping at a match, since one option can raise several, as
    // with inc_atk and inc_dmg.
    for (int stat = 0; stat < ToInt(eStatType::max); ++stat)
        if (GetPassiveBoost(static_cast<eStatType>(stat)) == _type)
            GameData::SetDirty(static_cast<eStatType>(stat));
}

std::optional<eTreasureType> Treasure::GetPassiveBoost(eStatType _type)
{
    if (_type == eStatType::inc_atk || _type == eStatType::inc_dmg)
        return eTreasureType::inc_passive_skill_value_atk;
    if (_type == eStatType::critical)
        return eTreasureType::inc_passive_skill_value_critical;
    // A range test, which depends on the order of the stats in eStatType.
    if (_type >= eStatType::inc_atk_spd && _type <= eStatType::inc_atk_spd_gun)
        return eTreasureType::inc_passive_skill_value_atk_spd;
    return std::nullopt;
}

} // namespace Kel
