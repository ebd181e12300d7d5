/*
 * Keeps one cached total for each stat and rebuilds it from the base values and every growth
 * system when it is read after being marked stale. The systems mark the keys they change;
 * GetStatValue sums the shares again only for those. SOURCES is the single list of contributors,
 * and both the normal sum and the check against the records walk it. FindOutdatedTotals compares
 * cached totals with fresh sums to reveal a change that was never marked.
 */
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
#include "game/data/StatSums.h"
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
    StatTally m_baseStatValue;
    /// Nothing for a stale total.
    std::array<std::optional<BigInteger>, ToInt(eStatType::max)> m_StatValues;
};

Totals& GetTotals()
{
    static Lazy<Totals> totals;
    return totals.Get(&GameData::Clear);
}

// The balance table holds these in plain units, and SumBaseValues brings them to the stat scale: a
// base of 10 is stored as 10000. Stats not listed here start from 0.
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

/// One system's share of the totals: as it keeps it, and as its records give it.
struct Source {
    // Both functions have to describe the same share, or FindOutdatedTotals reports totals that
    // nobody forgot to mark.
    BigInteger (*cached)(eStatType);
    StatTally (*recorded)();
};

// The relics' multipliers are applied to the numbers of battle, not added to the totals.
StatTally WithoutMultipliers(StatTally _sums)
{
    // Drops the same keys for which the relics' cached share in SOURCES gives 0, so that the two
    // sums agree.
    StatTally sums;
    for (const auto& [type, value] : _sums.GetValues())
        if (!Relic::IsMultiplier(type))
            sums.Set(type, value);
    return sums;
}

// The passive skills' share comes and goes with the battle's skill manager.
constexpr Source SOURCES[] = {
    {&PlayerAbility::GetStatValue, &PlayerAbility::SumRecords},
    {&PlayerGrowth::GetStatValue, &PlayerGrowth::SumRecords},
    {&PlayerClass::GetStatValue, &PlayerClass::SumRecords},
    {&PlayerPromotionOpt::GetStatValue, &PlayerPromotionOpt::SumRecords},
    {&Equip::GetStatValue, &Equip::SumRecords},
    {&WeaponMastery::GetStatValue, &WeaponMastery::SumRecords},
    {&EquipSet::GetStatValue, &EquipSet::SumRecords},
    {[](eStatType _type) {
         // Outside a battle there may be no manager, and its share is then 0. Totals cached before
         // it appears or goes away do not notice, so that change has to mark them stale.
         return SkillMgr::Instance ? SkillMgr::Instance->GetStatValue(_type, false, false) : BigInteger{};
     },
     [] { return SkillMgr::Instance ? SkillMgr::Instance->SumRecords() : StatTally{}; }},
    {&SkillMastery::GetStatValue, &SkillMastery::SumRecords},
    {&Costume::GetStatValue, &Costume::SumRecords},
    {&PhotoFrame::GetStatValue, &PhotoFrame::SumRecords},
    {&Rune::GetStatValue, &Rune::SumRecords},
    {&Crew::GetStatValue, &Crew::SumRecords},
    {[](eStatType _type) { return Relic::IsMultiplier(_type) ? BigInteger{} : Relic::GetStatValue(_type); },
     [] { return WithoutMultipliers(Relic::SumRecords()); }},
};

StatTally SumBaseValues()
{
    StatTally sums;
    for (const auto& [stat, balance] : BASE_VALUES)
        sums.Set(stat, BigInteger(Balance::GetValue(balance)) * GameData::BASE_UNIT);
    return sums;
}

BigInteger SumSources(eStatType _type)
{
    // The base values come from the copy that Clear made, so a changed balance value shows only
    // after the next Clear.
    BigInteger total = GetTotals().m_baseStatValue.Get(_type);
    for (const Source& source : SOURCES)
        total += source.cached(_type);
    return total;
}

/// Every total as the records give it, whatever the systems keep.
StatTally SumRecords()
{
    // Reads the balance table directly, unlike SumSources, so base values that changed since Clear
    // also show up as a difference.
    StatTally sums = SumBaseValues();
    for (const Source& source : SOURCES)
        sums.Add(source.recorded());
    return sums;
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
    // Only the gold multiplier survives. The members not named fall back to their defaults, which
    // empties the weapon bonuses and every cached total.
    totals = {.stageClearGoldMultiply = totals.stageClearGoldMultiply, .m_baseStatValue = SumBaseValues()};
}

void GameData::SetDirty(eStatType _statType)
{
    // A type outside the array, such as max itself, throws instead of touching another total.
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
    // The reference stays valid while the sources are asked, because the elements of the array do
    // not move.
    std::optional<BigInteger>& total = GetTotals().m_StatValues.at(ToInt(_statType));
    if (!total)
        total = SumSources(_statType);
    return *total;
}

std::vector<GameData::OutdatedTotal> GameData::FindOutdatedTotals(bool _fromRecords)
{
    std::vector<OutdatedTotal> outdated;
    const auto& totals = GetTotals().m_StatValues;
    // With nothing cached there is nothing to compare, which saves summing all the records.
    if (std::ranges::none_of(totals, [](const auto& _total) { return _total.has_value(); }))
        return outdated;
    // The records are summed once for all stats, while the kept shares are asked for one stat at a
    // time below.
    const StatTally records = _fromRecords ? SumRecords() : StatTally{};
    for (size_t key = 0; key < totals.size(); ++key) {
        // A stale total cannot be wrong, as its next read sums it anyway.
        if (!totals[key])
            continue;
        const auto type = static_cast<eStatType>(key);
        BigInteger fresh = _fromRecords ? records.Get(type) : SumSources(type);
        // A total cached as 5000 whose sources now give 6000 is reported with both numbers, and
        // the cache stays at 5000.
        if (fresh != *totals[key])
            outdated.push_back({type, *totals[key], std::move(fresh)});
    }
    return outdated;
}

} // namespace Kel
