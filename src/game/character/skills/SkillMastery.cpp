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
    const int ranks = Skill::GetTotalRank();
    const int points = book.rankup_pt * ranks + book.lvup_pt * (Skill::GetTotalLv() - ranks);

    State& state = GetState();
    state.m_lv = book.lvup_need_pt != 0 ? points / book.lvup_need_pt : 0;
    state.m_pt = points - state.m_lv * book.lvup_need_pt;
    state.m_StatValue.Set(eStatType::inc_skill_dmg, Stat::ConvertStatValue(state.m_lv * book.inc_skill_dmg));
    state.m_ProgressListener();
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
