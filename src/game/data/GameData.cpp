#include "game/data/GameData.h"

#include "game/battle/skills/SkillMgr.h"
#include "game/character/appearance/Costume.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/character/classes/PlayerClass.h"
#include "game/character/growth/PlayerAbility.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/character/growth/WeaponMastery.h"
#include "game/character/promotion/PlayerPromotionOpt.h"
#include "game/character/skills/SkillMastery.h"
#include "game/data/Balance.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/relics/Relic.h"
#include "game/equipment/runes/Rune.h"
#include "game/equipment/sets/EquipSet.h"

namespace Kel {

namespace {

struct Totals {
    int stageClearGoldMultiply = 100;
    std::map<eEquipType, BigInteger> weaponIncDmgExtra;
    std::map<eStatType, BigInteger> m_baseStatValue;
    /// Nothing for a stale total.
    std::array<std::optional<BigInteger>, ToInt(eStatType::max)> m_StatValues;
};

Totals& GetTotals()
{
    static Lazy<Totals> totals;
    return totals.Get(&GameData::Clear);
}

constexpr std::pair<eStatType, eBalanceType> BASE_VALUES[] = {
    {eStatType::atk, eBalanceType::base_atk},
    {eStatType::hp, eBalanceType::base_hp},
    {eStatType::hp_recovery, eBalanceType::base_hp_recovery},
    {eStatType::critical, eBalanceType::base_critical},
    {eStatType::mp, eBalanceType::base_mp},
    {eStatType::mp_recovery, eBalanceType::base_mp_recovery},
    {eStatType::accuracy, eBalanceType::base_accuracy},
    {eStatType::dodge, eBalanceType::base_dodge},
};

BigInteger SumSources(eStatType _type)
{
    BigInteger total = GetTotals().m_baseStatValue[_type];
    total += PlayerAbility::GetStatValue(_type);
    total += PlayerGrowth::GetStatValue(_type);
    total += PlayerClass::GetStatValue(_type);
    total += PlayerPromotionOpt::GetStatValue(_type);
    total += Equip::GetStatValue(_type);
    total += WeaponMastery::GetStatValue(_type);
    total += EquipSet::GetStatValue(_type);
    if (SkillMgr::Instance)
        total += SkillMgr::Instance->GetStatValue(_type, false, false);
    total += SkillMastery::GetStatValue(_type);
    total += Costume::GetStatValue(_type);
    total += PhotoFrame::GetStatValue(_type);
    total += Rune::GetStatValue(_type);
    total += Crew::GetStatValue(_type);
    if (!Relic::IsMultiplier(_type))
        total += Relic::GetStatValue(_type);
    return total;
}

} // namespace

int& GameData::StageClearGoldMultiply()
{
    return GetTotals().stageClearGoldMultiply;
}

std::map<eEquipType, BigInteger>& GameData::WeaponIncDmgExtra()
{
    return GetTotals().weaponIncDmgExtra;
}

void GameData::Clear()
{
    Totals& totals = GetTotals();
    totals = {.stageClearGoldMultiply = totals.stageClearGoldMultiply};
    for (const auto& [stat, balance] : BASE_VALUES)
        totals.m_baseStatValue[stat] = BigInteger(Balance::GetValue(balance)) * BASE_UNIT;
}

void GameData::SetDirty(eStatType _statType)
{
    GetTotals().m_StatValues.at(ToInt(_statType)).reset();
}

void GameData::SetDirty(const std::vector<eStatType>& _statTypes)
{
    for (const eStatType type : _statTypes)
        SetDirty(type);
}

void GameData::SetAllDirty()
{
    for (std::optional<BigInteger>& total : GetTotals().m_StatValues)
        total.reset();
}

BigInteger GameData::GetStatValue(eStatType _statType)
{
    std::optional<BigInteger>& total = GetTotals().m_StatValues.at(ToInt(_statType));
    if (!total)
        total = SumSources(_statType);
    return *total;
}

std::vector<GameData::OutdatedTotal> GameData::FindOutdatedTotals()
{
    std::vector<OutdatedTotal> outdated;
    const auto& totals = GetTotals().m_StatValues;
    for (size_t key = 0; key < totals.size(); ++key) {
        if (!totals[key])
            continue;
        const auto type = static_cast<eStatType>(key);
        BigInteger fresh = SumSources(type);
        if (fresh != *totals[key])
            outdated.push_back({type, *totals[key], std::move(fresh)});
    }
    return outdated;
}

} // namespace Kel
