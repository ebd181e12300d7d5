/*
 * Rolls random stat options from a table and finds the grade of a stored value again. Derive turns
 * the stat's name into the enum that the rolls and lookups use, so it must have run on a row
 * first.
 */
#include "game/character/StatOptionBook.h"

#include "game/character/TableStats.h"
#include "game/character/WeightedDraw.h"
#include "game/core/Util.h"
#include "game/data/Table.h"

namespace Kel {

const std::string& StatOptionBook::GetRange(int _grade) const
{
    const std::array ranges{&r1_range, &r2_range, &r3_range, &r4_range, &r5_range, &r6_range};
    // Grade 1 is at index 0; at() throws for a grade outside 1 to 6.
    return *ranges.at(_grade - 1);
}

int StatOptionBook::GetGrade(int _wholeValue) const
{
    // Goes from the top down, so the first match is the highest grade. If grade 2 spans 5 to 10
    // and grade 3 spans 9 to 15, a 9 is grade 3.
    for (int grade = GRADE_CNT; grade > 1; --grade) {
        const std::string& range = GetRange(grade);
        const auto [min, max] = Util::StringToIntMinMax(range);
        if (!range.empty() && min <= _wholeValue && _wholeValue <= max)
            return grade;
    }
    return 1;
}

void StatOptionBook::Derive(StatOptionBook& _book)
{
    _book.statType = ParseStatType(_book.type);
}

void StatOptionBook::Check(const StatOptionBook& _book)
{
    TableInfo::Expect(_book.statType != eStatType::none, "the name of a stat");
    TableInfo::Expect(_book.grade_chance.size() == GRADE_CNT, "six grade weights");
    for (int grade = 1; grade <= GRADE_CNT; ++grade) {
        const std::vector<int> ends = Util::StringToIntArray(_book.GetRange(grade));
        TableInfo::Expect(ends.size() == 2 && ends[0] <= ends[1], "a minimum and a maximum in each grade's range");
    }
}

StatOptionRoll DrawStatOption(const std::vector<StatOptionBook>& _books)
{
    std::vector<float> chances;
    for (const StatOptionBook& book : _books)
        chances.push_back(book.type_chance);
    // An empty table throws here.
    const StatOptionBook& book = _books.at(DrawWeighted(chances));
    // The draw counts positions from 0 and grades count from 1: position 2 is grade 3.
    const int grade = DrawWeighted(book.grade_chance) + 1;
    return {book.statType, Util::StringToIntRandom(book.GetRange(grade)), grade};
}

int GetStatOptionGrade(const std::vector<StatOptionBook>& _books, eStatType _statType, int _wholeValue)
{
    const auto book = std::ranges::find(_books, _statType, &StatOptionBook::statType);
    return book == _books.end() ? 1 : book->GetGrade(_wholeValue);
}

} // namespace Kel
