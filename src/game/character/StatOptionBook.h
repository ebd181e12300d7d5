#pragma once

#include "engine/records/Fields.h"
#include "game/data/Kinds.h"

#include <string>
#include <vector>

namespace Kel {

/// A row of a random option table: a stat, how often it is drawn, and the value range of each grade. A rolled value is
/// stored without its grade, which is read back from these ranges: where two of them overlap, the higher grade wins.
struct StatOptionBook {
    static constexpr int GRADE_CNT = 6;

    int id = 0;
    std::string type;
    float type_chance = 0;
    std::string total_range;
    /// "min,max" in whole stat units, for the grades from normal to mythic.
    std::string r1_range, r2_range, r3_range, r4_range, r5_range, r6_range;
    std::vector<float> grade_chance;
    KEL_FIELDS(id, type, type_chance, total_range, r1_range, r2_range, r3_range, r4_range, r5_range, r6_range,
               grade_chance)

    eStatType statType = eStatType::none;

    /// Counted from 1.
    const std::string& GetRange(int _grade) const;
    /// The highest grade whose range holds the value in whole stat units; 1 where none does.
    int GetGrade(int _wholeValue) const;

    static void Derive(StatOptionBook& _book);
    /// For the packer: a stat, six weights, and a minimum and a maximum for each grade.
    static void Check(const StatOptionBook& _book);
};

/// One draw from an option table.
struct StatOptionRoll {
    eStatType statType = eStatType::none;
    /// In whole stat units.
    int value = 0;
    int grade = 1;
};

/// Draws a row by its chance, then a grade by the row's weights, then a value in that grade's range.
StatOptionRoll DrawStatOption(const std::vector<StatOptionBook>& _books);
/// The grade of a value that the table rolled for that stat; 1 for a stat it does not hold.
int GetStatOptionGrade(const std::vector<StatOptionBook>& _books, eStatType _statType, int _wholeValue);

} // namespace Kel
