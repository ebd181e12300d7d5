/*
 * Gives the special move its value, price and texts, from the table row and the saved level.
 */
#include "game/equipment/crew/skills/CrewSpecialMove.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/data/Stat.h"
#include "game/data/StatData.h"
#include "game/equipment/crew/Crew.h"

namespace Kel {

KEL_TABLE(CrewSpecialMove)
KEL_SAVED(CrewSpecialMove)

void CrewSpecialMove::Derive(Book& _book)
{
    _book.needItemType = FromText<eItemType>(_book.lvup_need_item_type);
}

void CrewSpecialMove::OnChanged()
{
    // No stat sums are cached for these moves, so there is nothing to rebuild first.
    Crew::CheckLv();
}

BigInteger CrewSpecialMove::GetValue(int _id)
{
    const Book& book = GetBook(_id);
    return StatData::GetValue(GetLv(_id), book.opt_base_val, book.opt_lvup_val, StatData::LINEAR);
}

ItemData CrewSpecialMove::GetLvupPrice(int _id)
{
    return ScalePrice(_id, GetBook(_id).needItemType, GetBook(_id).lvup_need_item_amount);
}

std::string CrewSpecialMove::GetDesc(int _id)
{
    return Localize::Get(GetBook(_id).desc_id);
}

std::string CrewSpecialMove::GetDetailDesc(int _id)
{
    // The localized text marks the spot with [n_value]. It is turned into {0}, the placeholder
    // that the next call fills with the value.
    const std::string text = ReplaceAll(Localize::Get(GetBook(_id).desc_detail_id), "[n_value]", "{0}");
    return Global::ReplaceRichTextColorGreen(text, Stat::ToString(GetValue(_id), Stat::BASE_MULTIPLY_UNIT));
}

} // namespace Kel
