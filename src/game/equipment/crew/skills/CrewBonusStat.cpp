/*
 * Turns the skill levels of a familiar type into one familiar level and the stat bonus for it.
 * Nothing is cached here: GetLv and GetExp sum the levels from Crew on each call. GetValue builds
 * on GetLv, and the totals by stat build on GetValue.
 */
#include "game/equipment/crew/skills/CrewBonusStat.h"

#include "game/data/Stat.h"
#include "game/data/StatData.h"
#include "game/equipment/crew/Crew.h"

namespace Kel {

KEL_TABLE(CrewBonusStat)

namespace {

int SumSkillLevels(int _type)
{
    // Passive slots count from 1, up to and including MAX_PASSIVE_CNT.
    int sum = Crew::GetSpecialLv(_type);
    for (int slot = 1; slot <= Crew::MAX_PASSIVE_CNT; ++slot)
        sum += Crew::GetPassiveLv(_type, slot);
    return sum;
}

} // namespace

void CrewBonusStat::Derive(Book& _book)
{
    _book.statType = FromText<eStatType>(_book.stat_type);
}

void CrewBonusStat::CheckBook(const Book& _book)
{
    TableInfo::Expect(_book.lvup_need_exp > 0, "at least one skill level to a familiar level");
}

int CrewBonusStat::GetLv(int _id)
{
    const int need = GetBook(_id).lvup_need_exp;
    // The division drops the remainder: with 5 needed and a sum of 13 the level is 2, and GetExp
    // gives 13 - 2 * 5 = 3. A need of 0 gives level 0 instead of a division by zero.
    return need > 0 ? SumSkillLevels(_id) / need : 0;
}

int CrewBonusStat::GetExp(int _id)
{
    return SumSkillLevels(_id) - GetLv(_id) * GetBook(_id).lvup_need_exp;
}

BigInteger CrewBonusStat::GetValue(int _id)
{
    return StatData::GetValue(GetLv(_id), 0, GetBook(_id).stat_lvup_val, StatData::LINEAR);
}

std::string CrewBonusStat::GetDesc(int _id)
{
    return Stat::GetDesc(GetBook(_id).statType, GetValue(_id));
}

BigInteger CrewBonusStat::GetStatValue(eStatType _statType)
{
    BigInteger sum;
    for (const Book& book : GetBooks())
        if (book.statType == _statType)
            sum += GetValue(book.id);
    return sum;
}

StatTally CrewBonusStat::SumRecords()
{
    StatTally sums;
    for (const Book& book : GetBooks())
        sums.Add(book.statType, GetValue(book.id));
    return sums;
}

} // namespace Kel
