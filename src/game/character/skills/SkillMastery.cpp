/*
 * Turns the summed levels and ranks of all skills into points, a mastery level and a damage bonus.
 * Check does the whole count and caches the result, which the getters then read, and it calls the
 * listener last. It reads Skill's stored records, so it has to run after they change.
 */
#include "game/character/skills/SkillMastery.h"

#include "game/character/skills/Skill.h"
#include "game/data/Stat.h"
#include "game/data/StatSums.h"

#include <algorithm>
#include <limits>

namespace Kel {

KEL_TABLE(SkillMastery)

namespace {

struct State {
    int m_lv = 0;
    int m_pt = 0;
    StatSums m_StatValue;
    Action m_ProgressListener;
};

State& GetState()
{
    static Lazy<State> state;
    return state.Get();
}

/// In 64 bits, since a record from elsewhere may name levels that no play reaches.
int64_t CountPoints()
{
    const SkillMastery::Book& book = SkillMastery::GetBook();
    const int64_t ranks = Skill::GetTotalRank();
    // Each rank takes the place of one level in the count. With 45 levels, 2 ranks, lvup_pt 1 and
    // rankup_pt 10, that is 10 * 2 + 1 * 43 = 63 points.
    return book.rankup_pt * ranks + book.lvup_pt * (Skill::GetTotalLv() - ranks);
}

int LvOf(int64_t _points)
{
    const int need = SkillMastery::GetBook().lvup_need_pt;
    // A row that asks for no points gives level 0 instead of a division by zero.
    if (need == 0)
        return 0;
    return static_cast<int>(
        std::clamp<int64_t>(_points / need, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

const SkillMastery::Book& SkillMastery::GetBook()
{
    return Table::GetBook(1);
}

Action& SkillMastery::ProgressListener()
{
    return GetState().m_ProgressListener;
}

void SkillMastery::Check()
{
    const Book& book = GetBook();
    const int64_t points = CountPoints();
    State& state = GetState();
    state.m_lv = LvOf(points);
    // What is left after the full levels: 63 points at 20 a level give level 3 and 3 points over.
    state.m_pt = static_cast<int>(points - int64_t{state.m_lv} * book.lvup_need_pt);
    state.m_StatValue = SumRecords();
    state.m_ProgressListener();
}

StatTally SkillMastery::SumRecords()
{
    StatTally sums;
    // Works the level out again instead of reading m_lv, so the result does not depend on the
    // cache.
    sums.Set(eStatType::inc_skill_dmg, Stat::ConvertStatValue(double(LvOf(CountPoints())) * GetBook().inc_skill_dmg));
    return sums;
}

int SkillMastery::GetLv()
{
    return GetState().m_lv;
}

void SkillMastery::GetPt(int& _pt, int& _needPt)
{
    _pt = GetState().m_pt;
    _needPt = GetNeedLvupPt();
}

BigInteger SkillMastery::GetStatValue(eStatType _statType)
{
    return GetState().m_StatValue.Get(_statType);
}

} // namespace Kel
