/*
 * Holds the rank and star odds for each level and rolls one piece from them. AddBook gathers the
 * columns of a row into two lists, CheckBook tests those lists, and GetRandom rolls each of them
 * separately.
 */
#include "game/summon/draw/EquipGachaTable.h"

#include "game/data/Chance.h"

#include <numeric>

namespace Kel {

KEL_TABLE(EquipGachaTable)

void EquipGachaTable::AddBook(Books& _books, const Book& _book)
{
    _books.Add(_book.lv, {{_book.r1, _book.r2, _book.r3, _book.r4, _book.r5, _book.r6},
                          {_book.s1, _book.s2, _book.s3, _book.s4}});
}

void EquipGachaTable::CheckBook(const Book& _book)
{
    const Probability& odds = GetBooks().At(_book.lv);
    ExpectHundredPercent(odds.rank_chance);
    ExpectHundredPercent(odds.star_chance);
    TableInfo::Expect(odds.star_chance == GetBook(1).star_chance,
                      "the stars' odds of the first row, which the store shows");
}

void EquipGachaTable::ExpectHundredPercent(const std::vector<float>& _chances)
{
    // The start value 0.0 makes the sum a double; the tolerance below absorbs the rounding of the
    // float chances.
    const double sum = std::accumulate(_chances.begin(), _chances.end(), 0.0);
    TableInfo::Expect(std::abs(sum - 100) < 0.0001, "chances that sum to 100");
}

const EquipGachaTable::Probability& EquipGachaTable::GetBook(int _lv)
{
    // Level 0 reads row 1, and a level past the end reads the last.
    const Probability* odds = GetBooks().Find(std::min(std::max(_lv, 1), MAX_BOOK_CNT()));
    return odds ? *odds : GetBooks().At(1);
}

void EquipGachaTable::GetRandom(int _lv, int& _rank, int& _star)
{
    const Probability& odds = GetBook(_lv);
    // Bands count from 0 and ranks from 1, so band 2 is rank 3. A roll beyond the bands gives 1.
    _rank = RollPercent(odds.rank_chance).value_or(0) + 1;
    _star = RollPercent(odds.star_chance).value_or(0) + 1;
}

} // namespace Kel
