/*
 * Checks how one row of a stat option table maps a value to a grade from 1 to 6, and which rows
 * the table rejects. Each test starts from the valid row of MakeBook() and changes single fields,
 * so a result can be traced to that change.
 */
#include "game/character/StatOptionBook.h"

#include <gtest/gtest.h>

namespace Kel {

namespace {

StatOptionBook MakeBook()
{
    StatOptionBook book;
    book.type = "inc_atk";
    book.r1_range = "1,5";
    book.r2_range = "6,10";
    book.r3_range = "11,18";
    book.r4_range = "19,28";
    book.r5_range = "29,39";
    book.r6_range = "40,60";
    book.grade_chance = {50, 30, 10, 5, 4, 1};
    // Derive() works from the type text and must run again when that changes. The ranges can be
    // edited afterwards without it.
    StatOptionBook::Derive(book);
    return book;
}

TEST(StatOptionBookTest, TheGradeIsReadBackFromTheRanges)
{
    StatOptionBook book = MakeBook();
    EXPECT_NO_THROW(StatOptionBook::Check(book));
    EXPECT_EQ(book.GetGrade(7), 2);
    // The upper end belongs to the range, so 60 is still grade 6; 61 lies in no range and falls
    // back to grade 1.
    EXPECT_EQ(book.GetGrade(60), 6);
    EXPECT_EQ(book.GetGrade(61), 1);

    // A grade without a range holds no value, not even 0.
    book.r3_range.clear();
    EXPECT_EQ(book.GetGrade(0), 1);
}

TEST(StatOptionBookTest, WhereTwoRangesMeetTheHigherGradeWins)
{
    StatOptionBook book = MakeBook();
    // The third range still covers 11 to 18, so 11 lies in grades 3 and 5, and 12 in grades 3, 5
    // and 6; the highest wins.
    book.r5_range = "10,12";
    book.r6_range = "12,15";
    EXPECT_NO_THROW(StatOptionBook::Check(book));
    EXPECT_EQ(book.GetGrade(11), 5);
    EXPECT_EQ(book.GetGrade(12), 6);
}

TEST(StatOptionBookTest, TheTableRefusesARowWithoutAStatSixWeightsOrARangeForEachGrade)
{
    const std::vector<void (*)(StatOptionBook&)> faults{
        [](StatOptionBook& _book) { _book.r4_range.clear(); },
        [](StatOptionBook& _book) { _book.r2_range = "6"; },
        [](StatOptionBook& _book) { _book.r3_range = "18,11"; },
        [](StatOptionBook& _book) { _book.grade_chance.pop_back(); },
        [](StatOptionBook& _book) {
            _book.type = "luck";
            StatOptionBook::Derive(_book);
        },
    };
    for (const auto fault : faults) {
        // A fresh row for each fault makes sure that it alone causes the exception.
        StatOptionBook book = MakeBook();
        fault(book);
        EXPECT_THROW(StatOptionBook::Check(book), std::invalid_argument);
    }
}

} // namespace

} // namespace Kel
