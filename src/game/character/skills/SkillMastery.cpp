#include "game/character/skills/SkillMastery.h"

#include "game/character/skills/Skill.h"
#include "game/data/Stat.h"
#include "game/data/StatSums.h"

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

int CountPoints()
{
    const SkillMastery::Book& book = SkillMastery::GetBook();
    const int ranks = Skill::GetTotalRank();
    return book.rankup_pt * ranks + book.lvup_pt * (Skill::GetTotalLv() - ranks);
}

int LvOf(int _points)
{
    const int need = SkillMastery::GetBook().lvup_need_pt;
    return need != 0 ? _points / need : 0;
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
    const int points = CountPoints();
    State& state = GetState();
    state.m_lv = LvOf(points);
    state.m_pt = points - state.m_lv * book.lvup_need_pt;
    state.m_StatValue = SumRecords();
    state.m_ProgressListener();
}

StatTally SkillMastery::SumRecords()
{
    StatTally sums;
    sums.Set(eStatType::inc_skill_dmg, Stat::ConvertStatValue(LvOf(CountPoints()) * GetBook().inc_skill_dmg));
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
