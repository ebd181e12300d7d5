/*
 * Looks up a price by turning the rank and star into a column and the level into a row.
 */
#include "game/equipment/gear/EquipLvupPrice.h"

namespace Kel {

KEL_TABLE(EquipLvupPrice)

namespace {

using Book = EquipLvupPrice::Book;

constexpr int STARS_PER_RANK = 4;
// clang-format off
constexpr std::array PRICE_COLUMNS{
    &Book::normal_1,  &Book::normal_2,  &Book::normal_3,  &Book::normal_4,
    &Book::advance_1, &Book::advance_2, &Book::advance_3, &Book::advance_4,
    &Book::rare_1,    &Book::rare_2,    &Book::rare_3,    &Book::rare_4,
    &Book::epic_1,    &Book::epic_2,    &Book::epic_3,    &Book::epic_4,
    &Book::legend_1,  &Book::legend_2,  &Book::legend_3,  &Book::legend_4,
    &Book::myth_1,    &Book::myth_2,    &Book::myth_3,    &Book::myth_4,
    &Book::ultimate};
// clang-format on

} // namespace

const Book& EquipLvupPrice::GetBook(int _lv)
{
    return GetNearestBook(_lv);
}

BigInteger EquipLvupPrice::GetPrice(int _rank, int _star, int _lv)
{
    // Rank and star count from 1: rank 3 with star 2 gives 2 * 4 + 2 - 1 = 9, which is rare_2.
    // Rank 7 has a single column, so its higher stars are cut back to the last index, 24.
    const int column = std::min<int>((_rank - 1) * STARS_PER_RANK + _star - 1, PRICE_COLUMNS.size() - 1);
    return GetBook(_lv + 1).*PRICE_COLUMNS.at(column);
}

} // namespace Kel
