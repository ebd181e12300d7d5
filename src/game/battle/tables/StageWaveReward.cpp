/*
 * Draws one treasure and its amount for a stage. Derive lines the separate amount columns up with
 * DROP_ITEM_TYPES, so that a single drawn position picks both the kind and the amount.
 */
#include "game/battle/tables/StageWaveReward.h"

#include "game/battle/tables/Stage.h"
#include "game/data/Chance.h"

namespace Kel {

KEL_TABLE(StageWaveReward)

void StageWaveReward::Derive(Book& _book)
{
    // The order must match DROP_ITEM_TYPES; drop_opal, for one, is the amount paid as ruby.
    _book.dropItemAmounts = {_book.drop_gold,          _book.drop_dia,
                             _book.drop_opal,          _book.drop_weapon_soul_1,
                             _book.drop_weapon_soul_2, _book.drop_weapon_soul_3,
                             _book.drop_weapon_soul_4, _book.drop_weapon_soul_5,
                             _book.drop_growth_stone,  _book.drop_exp};
}

void StageWaveReward::CheckBook(const Book& _book)
{
    TableInfo::Expect(MAX_BOOK_CNT() >= Stage::MAX_BOOK_CNT(), "a row for every stage");
    TableInfo::Expect(_book.drop_chance.size() == DROP_ITEM_TYPES.size(), "a chance for each kind of treasure");
    TableInfo::Expect(_book.muliple_val.size() >= _book.multiple_chance.size(), "a multiplier for each chance");
}

int StageWaveReward::GetRewardItem(int _id, eItemType& _itemType, BigInteger& _itemAmount)
{
    const Book& book = GetBook(_id);
    const std::optional<int> drawn = RollPercent(book.drop_chance);
    _itemType = DROP_ITEM_TYPES.at(drawn.value_or(0));
    // When nothing is drawn, the kind is still the first one, gold, but with an amount of 0.
    _itemAmount = drawn ? book.dropItemAmounts.at(*drawn) : 0;
    if (const std::optional<int> multiple = RollPercent(book.multiple_chance))
        _itemAmount *= std::max(book.muliple_val.at(*multiple), 1);
    return drawn.value_or(0);
}

} // namespace Kel
