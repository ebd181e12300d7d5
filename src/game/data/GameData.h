#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"

#include <map>
#include <vector>

namespace Kel {

/// The player's stat totals, and the formulas that turn them into the numbers of battle and rewards. Every division
/// truncates, and the order of the steps is part of the result.
class GameData {
public:
    static constexpr int BASE_UNIT = 1000;
    static constexpr int PERCENTAGE_UNIT = 100000;

    /// In percent; set by the stage battle.
    static int& StageClearGoldMultiply();
    /// A damage bonus by weapon for the current battle.
    static std::map<eEquipType, BigInteger>& WeaponIncDmgExtra();

    // Totals

    /// Starts a battle: every total is stale, and the base values are read again.
    static void Clear();
    /// A growth system calls this for the keys it held before it changed, and for those it holds after.
    static void SetDirty(eStatType _statType);
    static void SetDirty(const std::vector<eStatType>& _statTypes);
    /// For a source that comes or goes as a whole, or whose state is cleared or replaced at once.
    static void SetAllDirty();
    /// Summed on the first read after it was marked.
    static BigInteger GetStatValue(eStatType _statType);

    /// A cached total that its sources no longer give: one of them changed without marking it.
    struct OutdatedTotal {
        eStatType type = eStatType::none;
        BigInteger cached;
        BigInteger fresh;
    };
    /// Sums every total that is cached afresh, and keeps the cache as it is: from the systems' records, past the shares
    /// that they keep, or from those shares while a held button may keep one behind its records until it is let go.
    static std::vector<OutdatedTotal> FindOutdatedTotals(bool _fromRecords = true);

    // Combat (GameData.Combat.cpp). Attack keeps the stat scale; hit points and mana are plain.

    static BigInteger GetAtk(const BigInteger& _incAtk);
    static BigInteger GetDisplayAtk();
    static BigInteger GetCriticalAtk();
    /// The battle passes a _percentage of 1 to 100, which also takes the stat scale off the damage. At least 1.
    static void GetDmg(bool _boss, bool _stun, bool _airborne, const BigInteger& _incCriticalDmg, int _percentage,
                       eDmgType& _dmgType, BigInteger& _dmg);
    static void GetSkillDmg(const BigInteger& _dmg, const BigInteger& _skillDmg, const BigInteger& _incSkillDmg,
                            BigInteger& _result);
    static BigInteger GetIncSkillDmg(eEquipType _weaponType, int _activeSlot);
    /// Succeeds _value times in 100000.
    static bool IsEnableChance(const BigInteger& _value);

    static BigInteger GetAccuracy();
    static BigInteger GetDodge();
    /// Rolls whether the player hits a monster with that dodge, and dodges one with that accuracy.
    static bool IsAccuracy(const BigInteger& _dodge);
    static bool IsDodge(const BigInteger& _accuracy);

    static BigInteger GetHp();
    static BigInteger GetHpRecovery();
    static BigInteger GetMp();
    static BigInteger GetMpRecovery();
    static BigInteger GetDmgByReduce(const BigInteger& _value);
    static BigInteger GetDmgByReturn(const BigInteger& _value);

    static float GetAtkSpd(eEquipType _weaponType, float _spd);
    static float GetMoveSpd(eEquipType _weaponType, float _spd);
    static float GetSkillCooltime(float _t);

    /// A monster's numbers after the player's reductions; never below 1.
    static BigInteger GetMonsterAccuracy(const BigInteger& _value);
    static BigInteger GetMonsterDodge(const BigInteger& _value);
    static BigInteger GetMonsterHp(const BigInteger& _value);

    // Rewards (GameData.Rewards.cpp)

    /// _offline leaves out the scroll buffs.
    static BigInteger GetGoods(bool _monster, eItemType _itemType, const BigInteger& _amount, eBattleType _battleType,
                               bool _offline);
    static BigInteger GetOfflineGold(int _minute);
    /// The bonuses as the character screen shows them: the stats' in _value, the scroll buff's in _multiply.
    static void GetIncGold(bool _monster, eBattleType _battleType, BigInteger& _value, BigInteger& _multiply);
    static void GetIncExp(bool _monster, eBattleType _battleType, BigInteger& _value, BigInteger& _multiply);
    static void GetIncGrowthStone(bool _monster, eBattleType _battleType, BigInteger& _value, BigInteger& _multiply);

    /// The value with a percentage bonus.
    static BigInteger Raise(const BigInteger& _value, const BigInteger& _bonus)
    {
        return _value * (PERCENTAGE_UNIT + _bonus) / PERCENTAGE_UNIT;
    }
};

} // namespace Kel
