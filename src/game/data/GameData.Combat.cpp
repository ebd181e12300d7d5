/*
 * Computes the numbers of battle from the cached stat totals: attack, damage, hit and dodge rolls,
 * hit points, mana, speeds and a monster's reduced values. Bonuses of one kind are added up first
 * and applied in one Raise, while separate kinds are applied one after the other and so compound.
 * Promotion, stones and relics come in as such later steps. Percentages are in thousandths of a
 * percent, and since every step truncates, reordering them changes results.
 */
#include "game/data/GameData.h"

#include "game/battle/skills/SkillMgr.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/core/Math.h"
#include "game/data/User.h"
#include "game/data/Weapon.h"
#include "game/dungeons/stone/DungeonStoneOrigin.h"
#include "game/equipment/relics/Relic.h"

namespace Kel {

namespace {

using enum eStatType;

// A bonus of 25000 is 25 percent: Raise turns 2000 into 2000 * 125000 / 100000 = 2500.
constexpr int HUNDRED_PERCENT = GameData::PERCENTAGE_UNIT;

BigInteger Total(eStatType _type)
{
    return GameData::GetStatValue(_type);
}

BigInteger Raised(eStatType _amount, eStatType _bonus)
{
    return GameData::Raise(Total(_amount), Total(_bonus));
}

/// Stones and relics multiply with the totals, where the other systems add to them.
BigInteger WithRelics(const BigInteger& _value, eStatType _type)
{
    return GameData::Raise(_value, Relic::GetStatValue(_type));
}

BigInteger WithStonesAndRelics(const BigInteger& _value, eStatType _type)
{
    return WithRelics(GameData::Raise(_value, DungeonStoneOrigin::GetStatValue(_type)), _type);
}

BigInteger WithPromotionAtk(const BigInteger& _value)
{
    return GameData::Raise(_value * PlayerPromotion::GetAtkMultiply(), Total(inc_promotion_atk));
}

BigInteger WithPromotionHp(const BigInteger& _value)
{
    return GameData::Raise(_value * PlayerPromotion::GetHpMultiply(), Total(inc_promotion_hp));
}

// The general bonus, that of the weapon in hand and the battle's extra for this weapon add up to
// one percentage. The weapon's number is the distance of its key from inc_dmg_boss, so the order
// of the enums matters.
BigInteger GetDamageBonus()
{
    const eEquipType weapon = User::GetWeaponType(true);
    const auto extra = GameData::WeaponIncDmgExtra().find(weapon);
    return Total(inc_dmg) + Total(Offset(inc_dmg_boss, ToInt(weapon))) +
           (extra != GameData::WeaponIncDmgExtra().end() ? extra->second : 0);
}

int RollPercent()
{
    return Math::GetRand(1, 100);
}

/// Only whole percents of the bonus count.
float SpeedUp(eStatType _generalKey, eEquipType _weaponType, float _spd)
{
    // The two totals are added before the cut: 600 and 600 make 1200, which is 1 percent, where
    // each alone would count as 0. A total of 12900 gives 12 percent and turns a speed of 2.0 into
    // 2.24.
    const int percent =
        ((Total(_generalKey) + Total(Offset(_generalKey, ToInt(_weaponType)))) / GameData::BASE_UNIT).ToInt();
    return static_cast<float>(percent + 100) * _spd / 100;
}

BigInteger Reduce(const BigInteger& _value, eStatType _reduction, int _least)
{
    // The part taken off is what gets truncated, so small values may not shrink: 10 percent of 5
    // is 0. A reduction above 100 percent would go below zero, which _least prevents.
    return std::max<BigInteger>(_value - _value * Total(_reduction) / HUNDRED_PERCENT, _least);
}

} // namespace

BigInteger GameData::GetAtk(const BigInteger& _incAtk)
{
    // _incAtk joins inc_atk in one sum, so the two do not compound with each other.
    const BigInteger promoted = WithPromotionAtk(Raise(Total(atk), Total(inc_atk) + _incAtk));
    // The weapon's intAtk is in thousandths: 1500 makes the attack one and a half times as high.
    return WithStonesAndRelics(promoted * Weapon::GetBook(User::GetWeaponType(true)).intAtk / BASE_UNIT, inc_dmg);
}

BigInteger GameData::GetDisplayAtk()
{
    return Raise(GetAtk(0), GetDamageBonus());
}

BigInteger GameData::GetCriticalAtk()
{
    return WithStonesAndRelics(Total(critical), critical);
}

void GameData::GetDmg(bool _boss, bool _stun, bool _airborne, const BigInteger& _incCriticalDmg, int _percentage,
                      eDmgType& _dmgType, BigInteger& _dmg)
{
    _dmgType = eDmgType::normal;
    BigInteger attack = GetAtk(0);
    // The skill manager is asked only when the roll has failed, and it may be absent.
    if (IsEnableChance(Total(critical_chance)) ||
        (SkillMgr::Instance && SkillMgr::Instance->IsCritical(_stun, _airborne))) {
        _dmgType = eDmgType::critical;
        attack = WithStonesAndRelics(Raise(attack, Total(critical) + _incCriticalDmg), critical);
    }
    // Rolled independently of the critical hit. When both succeed, the damage holds both bonuses,
    // and the type reported is deadly_strike.
    if (IsEnableChance(Total(deadly_strike_chance))) {
        _dmgType = eDmgType::deadly_strike;
        attack = Raise(attack, Total(deadly_strike));
    }
    // The boss bonus adds to the others instead of compounding: 20000 and 10000 give 1.3 times the
    // attack, not 1.32.
    attack = Raise(attack, GetDamageBonus() + (_boss ? Total(inc_dmg_boss) : 0));
    // An attack of 2500000 at a _percentage of 50 deals 2500000 * 50 / 100000 = 1250.
    _dmg = std::max<BigInteger>(attack * _percentage / HUNDRED_PERCENT, 1);
}

void GameData::GetSkillDmg(const BigInteger& _dmg, const BigInteger& _skillDmg, const BigInteger& _incSkillDmg,
                           BigInteger& _result)
{
    // The two bonuses compound: 1000 with 100000 and then 50000 becomes 2000 and then 3000, where
    // their sum would give 2500.
    _result = Raise(Raise(_dmg, _skillDmg), _incSkillDmg);
}

BigInteger GameData::GetIncSkillDmg(eEquipType _weaponType, int _activeSlot)
{
    return Total(inc_skill_dmg) + Total(inc_all_active_skill_dmg) + Total(Offset(inc_skill_dmg, ToInt(_weaponType))) +
           Total(Offset(inc_all_active_skill_dmg, _activeSlot));
}

bool GameData::IsEnableChance(const BigInteger& _value)
{
    // A value of 0 or less never succeeds, and one of 100000 or more always does.
    return Math::GetRand(1, HUNDRED_PERCENT) <= _value;
}

BigInteger GameData::GetAccuracy()
{
    return Raised(accuracy, inc_accuracy);
}

BigInteger GameData::GetDodge()
{
    return Raised(dodge, inc_dodge);
}

bool GameData::IsAccuracy(const BigInteger& _dodge)
{
    // The quotient is the chance to miss, and the player's level lowers it. Against a dodge of
    // 20000, an accuracy of 50000 at level 30 gives 2000000 / 100000 = 20, so rolls of 21 to 100
    // hit.
    return RollPercent() > _dodge * 100 / (GetAccuracy() + _dodge + BigInteger(User::GetLv()) * BASE_UNIT);
}

bool GameData::IsDodge(const BigInteger& _accuracy)
{
    // The level plays no part here. A dodge of 10000 against an accuracy of 30000 gives 25, so
    // rolls of 1 to 25 dodge.
    return RollPercent() <= GetDodge() * 100 / (_accuracy + GetDodge());
}

BigInteger GameData::GetHp()
{
    // Both factors are multiplied in before either division, so no fraction is lost between them.
    // 200000 with 50000 and 20000 becomes 360000, which is 360 hit points once the scale is taken
    // off, before promotion, stones and relics.
    const BigInteger raised = Total(hp) * (HUNDRED_PERCENT + Total(inc_hp)) * (HUNDRED_PERCENT + Total(inc_add_hp)) /
                              HUNDRED_PERCENT / HUNDRED_PERCENT;
    return WithPromotionHp(WithStonesAndRelics(raised, inc_add_hp)) / BASE_UNIT;
}

BigInteger GameData::GetHpRecovery()
{
    // Relics and promotion count here, stones do not.
    return WithPromotionHp(WithRelics(Raised(hp_recovery, inc_hp_recovery), inc_hp_recovery)) / BASE_UNIT;
}

BigInteger GameData::GetMp()
{
    return Raised(mp, inc_mp) / BASE_UNIT;
}

BigInteger GameData::GetMpRecovery()
{
    return Raised(mp_recovery, inc_mp_recovery) / BASE_UNIT;
}

BigInteger GameData::GetDmgByReduce(const BigInteger& _value)
{
    // With 0 as the least, a full reduction lets a hit do no damage at all.
    return Reduce(_value, dmg_reduce, 0);
}

BigInteger GameData::GetDmgByReturn(const BigInteger& _value)
{
    return _value * Total(dmg_return) / HUNDRED_PERCENT;
}

float GameData::GetAtkSpd(eEquipType _weaponType, float _spd)
{
    return SpeedUp(inc_atk_spd, _weaponType, _spd);
}

float GameData::GetMoveSpd(eEquipType _weaponType, float _spd)
{
    return SpeedUp(inc_move_spd, _weaponType, _spd);
}

float GameData::GetSkillCooltime(float _t)
{
    const auto percent = static_cast<float>((Total(dec_skill_cooltime) / BASE_UNIT).ToInt());
    // Only whole percents count: a total of 25900 shortens 8 seconds by 25 percent to 6. From 100
    // percent on, the cooldown is 0.
    return _t <= 0 ? 0 : std::max(0.0f, _t + percent * _t / -100);
}

BigInteger GameData::GetMonsterAccuracy(const BigInteger& _value)
{
    return Reduce(_value, dec_mon_accuracy, 1);
}

BigInteger GameData::GetMonsterDodge(const BigInteger& _value)
{
    return Reduce(_value, dec_mon_dodge, 1);
}

BigInteger GameData::GetMonsterHp(const BigInteger& _value)
{
    return Reduce(_value, dec_mon_hp, 1);
}

} // namespace Kel
