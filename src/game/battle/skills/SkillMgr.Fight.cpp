/*
 * Passes the events of the fight on to the skills in the bar and gathers what they give back. The
 * event methods walk a fresh list of live skills, and each SkillObj decides for itself whether the
 * event concerns it. Stat queries add up the live passives and then let a treasure raise the sum,
 * either from the values in force or from the records.
 */
#include "game/battle/skills/SkillMgr.h"

#include "game/character/skills/Skill.h"
#include "game/equipment/treasures/Treasure.h"

namespace Kel {

std::vector<SkillObj*> SkillMgr::GetLivePassives() const
{
    std::vector<SkillObj*> skills;
    for (SkillObj* skill : m_SkillObjPassives)
        if (skill->ID > 0 && !IsLockPassiveSkill(skill->ID))
            skills.push_back(skill);
    return skills;
}

std::vector<SkillObj*> SkillMgr::GetLiveSkills() const
{
    std::vector<SkillObj*> skills = GetLivePassives();
    // Walking the slots backwards and inserting at the front keeps the slot order: actives 1, 2
    // and 3 end up as 1, 2, 3, followed by the passives.
    for (int slot = m_SkillObjActives.size(); slot >= 1; --slot)
        if (!IsLockActiveSkill(slot) && !IsHoldActiveSkill(slot))
            skills.insert(skills.begin(), m_SkillObjActives[slot - 1]);
    return skills;
}

void SkillMgr::AddConditionAttackCount()
{
    for (SkillObj* skill : GetLiveSkills())
        skill->AddConditionAttackCount();
}

void SkillMgr::AddConditionHpReduce(int _percentage)
{
    for (SkillObj* skill : GetLiveSkills())
        if (_percentage >= 0)
            skill->AddConditionHpReduce(std::min(_percentage, 100));
}

// Several skills may answer the same death. Their percentages add up, and each of them uses up one
// of its activations.
BigInteger SkillMgr::AddConditionDie()
{
    BigInteger percent;
    for (SkillObj* skill : GetLiveSkills())
        percent += skill->AddConditionDie();
    return percent;
}

void SkillMgr::AddConditionMissDodge()
{
    for (SkillObj* skill : GetLiveSkills())
        skill->AddConditionMissDodge();
}

void SkillMgr::AddConditionHitByBoss()
{
    for (SkillObj* skill : GetLivePassives())
        skill->AddConditionHitByBoss();
}

bool SkillMgr::IsCritical(bool _stun, bool _airborne) const
{
    // With neither state there is nothing to search, so the list stays empty. Otherwise one and
    // the same passive must have both the matching condition and the critical option.
    for (const SkillObj* skill : _stun || _airborne ? GetLivePassives() : std::vector<SkillObj*>{}) {
        const bool applies =
            (_stun && Skill::IsContainConditionType(skill->ID, eSkillConditionType::stun_monster)) ||
            (_airborne && Skill::IsContainConditionType(skill->ID, eSkillConditionType::airborne_monster));
        if (applies && Skill::IsContainOptType(skill->ID, eSkillOptType::atk_become_critical))
            return true;
    }
    return false;
}

namespace {

/// A treasure may raise what the passives give of a stat: by its option as kept, or as the records give it.
BigInteger Boost(eStatType _statType, const BigInteger& _sum, int (*_readOption)(eTreasureType))
{
    const std::optional<eTreasureType> treasure = Treasure::GetPassiveBoost(_statType);
    // The option is a percentage on top: a sum of 200 with an option of 10 gives 200 * 110 / 100 =
    // 220. A sum of 0 is returned without reading the option.
    return treasure && _sum != 0 ? _sum * (100 + _readOption(*treasure)) / 100 : _sum;
}

} // namespace

BigInteger SkillMgr::GetStatValue(eStatType _statType, bool _poison, bool _atkStop) const
{
    BigInteger sum;
    for (const SkillObj* skill : GetLivePassives())
        sum += skill->GetStatValue(_statType, _poison, _atkStop);
    return Boost(_statType, sum, &Treasure::GetOptValue);
}

StatTally SkillMgr::SumRecords() const
{
    StatTally sums;
    for (const SkillObj* skill : GetLivePassives())
        skill->AddRecordedStatValues(sums);
    StatTally boosted;
    for (const auto& [type, sum] : sums.GetValues())
        boosted.Set(type, Boost(type, sum, &Treasure::GetRecordedOptValue));
    return boosted;
}

bool SkillMgr::IsPassiveContainsByCondition(eSkillConditionType _type) const
{
    const std::vector<SkillObj*> skills = GetLivePassives();
    return std::any_of(skills.begin(), skills.end(),
                       [&](const SkillObj* _skill) { return Skill::IsContainConditionType(_skill->ID, _type); });
}

// Looks at the mounted IDs alone, so a locked passive counts too, and 0 finds an empty slot.
bool SkillMgr::IsPassiveContains(int _skill) const
{
    return std::any_of(m_SkillObjPassives.begin(), m_SkillObjPassives.end(),
                       [&](const SkillObj* _held) { return _held->ID == _skill; });
}

} // namespace Kel
