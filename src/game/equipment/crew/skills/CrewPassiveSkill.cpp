/*
 * Works out the passive skills' stat bonuses and the prices of their levels. FromRecord, SetOpen
 * and AddLv all end in OnChanged, which rebuilds the cached sums that GetStatValue reads. PayLvup
 * only takes the cost; raising the level is a separate step for the caller.
 */
#include "game/equipment/crew/skills/CrewPassiveSkill.h"

#include "game/data/Item.h"
#include "game/data/Stat.h"
#include "game/data/StatData.h"
#include "game/equipment/crew/Crew.h"

namespace Kel {

KEL_TABLE(CrewPassiveSkill)
KEL_SAVED(CrewPassiveSkill)

void CrewPassiveSkill::Derive(Book& _book)
{
    _book.statType = FromText<eStatType>(_book.stat_type);
    _book.needItemType1 = FromText<eItemType>(_book.lvup_need_item_type_1);
    _book.needItemType2 = FromText<eItemType>(_book.lvup_need_item_type_2);
}

void CrewPassiveSkill::OnChanged()
{
    // The sums come first, so that whatever CheckLv sets off reads the new values.
    GetState().m_StatValues = SumRecords();
    Crew::CheckLv();
}

StatTally CrewPassiveSkill::SumRecords()
{
    StatTally sums;
    // A closed skill adds nothing, whatever its level and base value.
    for (const Book& book : GetBooks())
        if (IsOpen(book.id))
            sums.Add(book.statType, GetValue(book.id));
    return sums;
}

BigInteger CrewPassiveSkill::GetValue(int _id)
{
    const Book& book = GetBook(_id);
    return StatData::GetValue(GetLv(_id), book.stat_base_val, book.stat_lvup_val, StatData::LINEAR);
}

std::string CrewPassiveSkill::GetDesc(int _id)
{
    return Stat::GetDesc(GetBook(_id).statType, GetValue(_id));
}

std::array<ItemData, 2> CrewPassiveSkill::GetLvupPrice(int _id)
{
    const Book& book = GetBook(_id);
    // With an amount of 50 and a current level of 3, the next level costs 50 * 4 = 200.
    return {ScalePrice(_id, book.needItemType1, book.lvup_need_item_amount_1),
            ScalePrice(_id, book.needItemType2, book.lvup_need_item_amount_2)};
}

bool CrewPassiveSkill::PayLvup(int _id)
{
    // Both costs may be of one kind, and must then be covered together.
    const auto [first, second] = GetLvupPrice(_id);
    // With 50 held and costs of 30 and 40 of that kind, each alone would pass, but the merged 70
    // does not.
    const std::vector<ItemData> totals = Item::Merge({first, second});
    // Every total is compared before anything is spent, so one short item keeps the other from
    // being taken.
    if (std::ranges::any_of(totals, [](const ItemData& _cost) { return Item::Get(_cost.type) < _cost.amount; }))
        return false;
    for (const ItemData& cost : totals)
        Item::Check("사역마 패시브 스킬 강화", cost.type, cost.amount, false, false);
    return true;
}

BigInteger CrewPassiveSkill::GetStatValue(eStatType _statType)
{
    return GetState().m_StatValues.Get(_statType);
}

} // namespace Kel
