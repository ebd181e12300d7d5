/*
 * Picks the price of a skill's next step: the level or rank finds the row, and the skill's grade
 * then finds the columns within it.
 */
#include "game/character/skills/SkillPrices.h"

namespace Kel {

KEL_TABLE(SkillLvupPrice)
KEL_TABLE(SkillRankupPrice)

SkillPrice SkillPriceBook::ForGrade(int _grade) const
{
    const SkillPrice prices[] = {
        {r1_need_opal, r1_need_weapon_rank, r1_need_weapon_star, r1_need_weapon_cnt},
        {r2_need_opal, r2_need_weapon_rank, r2_need_weapon_star, r2_need_weapon_cnt},
        {r3_need_opal, r3_need_weapon_rank, r3_need_weapon_star, r3_need_weapon_cnt},
        {r4_need_opal, r4_need_weapon_rank, r4_need_weapon_star, r4_need_weapon_cnt},
        {r5_need_opal, r5_need_weapon_rank, r5_need_weapon_star, r5_need_weapon_cnt},
        {r6_need_opal, r6_need_weapon_rank, r6_need_weapon_star, r6_need_weapon_cnt},
    };
    const int last = std::ssize(prices);
    // Grade 3 reads index 2. Grades 0, 6 and 9 all fall back to last and read index 5, so no grade
    // can index outside the array.
    return prices[(_grade >= 1 && _grade < last ? _grade : last) - 1];
}

const SkillPriceBook& SkillLvupPrice::GetBook(int _lv)
{
    return GetNearestBook(_lv);
}

const SkillPriceBook& SkillRankupPrice::GetBook(int _rank)
{
    return GetNearestBook(_rank);
}

} // namespace Kel
