/*
 * Rolls what a paid summon may win beyond its cards: the kind of bonus, the hellfire stars, and
 * the count, rank and stars of a boost. Each roll takes the row of the given level and turns a
 * percentage band into the value at the same position. CheckBook holds the table to the lists and
 * row count that these rolls rely on.
 */
#include "game/summon/draw/EquipGachaBoost.h"

#include "game/data/Chance.h"
#include "game/summon/draw/EquipGachaTable.h"

namespace Kel {

KEL_TABLE(EquipGachaBoost)

namespace {

int RollValue(const std::vector<int>& _values, const std::vector<float>& _chances)
{
    const std::optional<int> band = RollPercent(_chances);
    return band ? _values.at(*band) : 0;
}

void ExpectPair(const std::vector<int>& _values, const std::vector<float>& _chances)
{
    TableInfo::Expect(_values.size() == _chances.size(), "a chance for each value of a list");
    EquipGachaTable::ExpectHundredPercent(_chances);
}

} // namespace

void EquipGachaBoost::CheckBook(const Book& _book)
{
    // The same odds level picks a row in both tables, so neither may be longer.
    TableInfo::Expect(MAX_BOOK_CNT() == EquipGachaTable::MAX_BOOK_CNT(), "a row for each row of the odds");
    ExpectPair(_book.boost_cnt, _book.boost_cnt_chance);
    ExpectPair(_book.rank, _book.rank_chance);
    ExpectPair(_book.star, _book.star_chance);
}

EquipGachaBoost::Hellfire EquipGachaBoost::GetRandomHellFire(int _id)
{
    const Book& book = GetBook(_id);
    // The position here is the index into HELLFIRES, so both must keep the order of the stars. A
    // roll beyond the bands gives entry 0, without stars or repeats.
    const std::vector chances{book.hellfire_star_0, book.hellfire_star_1, book.hellfire_star_2,
                              book.hellfire_star_3, book.hellfire_star_4, book.hellfire_star_5};
    return HELLFIRES[RollPercent(chances).value_or(0)];
}

eEquipGachaBoostType EquipGachaBoost::GetRandomType(int _id, bool _lvup)
{
    using enum eEquipGachaBoostType;
    const Book& book = GetBook(_id);
    // Types and chances pair up by position. Replacing boost with none keeps the other bands where
    // they are, so their odds don't rise when no card can be raised.
    const eEquipGachaBoostType types[] = {_lvup ? boost : none, gold, multiple_2, multiple_3, multiple_5, jackpot};
    const std::vector chances{book.boost_33_chance,   book.gold_chance,       book.multiple_2_chance,
                              book.multiple_3_chance, book.multiple_5_chance, book.jackpot_chance};
    const std::optional<int> band = RollPercent(chances);
    return band ? types[*band] : none;
}

int EquipGachaBoost::GetRandomBoostCnt(int _id)
{
    return RollValue(GetBook(_id).boost_cnt, GetBook(_id).boost_cnt_chance);
}

int EquipGachaBoost::GetRandomRank(int _id)
{
    return RollValue(GetBook(_id).rank, GetBook(_id).rank_chance);
}

int EquipGachaBoost::GetRandomStar(int _id)
{
    return RollValue(GetBook(_id).star, GetBook(_id).star_chance);
}

} // namespace Kel
