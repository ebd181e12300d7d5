#pragma once

#include "game/data/Table.h"

namespace Kel {

/// What one step of a skill costs: ruby, and copies of the weapon of a grade and star.
struct SkillPrice {
    int64_t opal = 0;
    int weaponRank = 0;
    int weaponStar = 0;
    int weaponCnt = 0;
};

/// A row of either price table, with columns for each grade of skill.
struct SkillPriceBook {
    int lv = 0;
    int64_t r1_need_opal = 0, r2_need_opal = 0, r3_need_opal = 0, r4_need_opal = 0, r5_need_opal = 0, r6_need_opal = 0;
    int r1_need_weapon_rank = 0, r1_need_weapon_star = 0, r1_need_weapon_cnt = 0;
    int r2_need_weapon_rank = 0, r2_need_weapon_star = 0, r2_need_weapon_cnt = 0;
    int r3_need_weapon_rank = 0, r3_need_weapon_star = 0, r3_need_weapon_cnt = 0;
    int r4_need_weapon_rank = 0, r4_need_weapon_star = 0, r4_need_weapon_cnt = 0;
    int r5_need_weapon_rank = 0, r5_need_weapon_star = 0, r5_need_weapon_cnt = 0;
    int r6_need_weapon_rank = 0, r6_need_weapon_star = 0, r6_need_weapon_cnt = 0;
    KEL_FIELDS(lv, r1_need_opal, r2_need_opal, r3_need_opal, r4_need_opal, r5_need_opal, r6_need_opal,
               r1_need_weapon_rank, r1_need_weapon_star, r1_need_weapon_cnt, r2_need_weapon_rank, r2_need_weapon_star,
               r2_need_weapon_cnt, r3_need_weapon_rank, r3_need_weapon_star, r3_need_weapon_cnt, r4_need_weapon_rank,
               r4_need_weapon_star, r4_need_weapon_cnt, r5_need_weapon_rank, r5_need_weapon_star, r5_need_weapon_cnt,
               r6_need_weapon_rank, r6_need_weapon_star, r6_need_weapon_cnt)

    /// Grades outside 1..5 share the sixth columns.
    SkillPrice ForGrade(int _grade) const;
};

/// The price of leaving a level. Level 0 shares the first row, and levels beyond the table the last.
class SkillLvupPrice : public Table<SkillLvupPrice> {
public:
    static constexpr std::string_view FILE_NAME = "SkillLvupPrice.csv";
    using Book = SkillPriceBook;
    static const Book& GetBook(int _lv);
};

/// The price of leaving a rank, found in the same way.
class SkillRankupPrice : public Table<SkillRankupPrice> {
public:
    static constexpr std::string_view FILE_NAME = "SkillRankupPrice.csv";
    using Book = SkillPriceBook;
    static const Book& GetBook(int _rank);
};

} // namespace Kel
