/*
 * Works out how much of a reward the player receives, and the bonuses behind it for display.
 * GetGoods applies the scroll buff to the amount first, for gold also the stage-clear multiplier,
 * and the stat bonus last. The stat bonus for gold and experience depends on the kind of battle,
 * through helpers that the display methods share, so a new bonus added there reaches both.
 */
#include "game/data/GameData.h"

#include "game/battle/tables/Stage.h"
#include "game/data/User.h"
#include "game/equipment/buffs/ScrollBuff.h"

namespace Kel {

namespace {

using enum eStatType;

/// The bonus of the stage battles, or of the one dungeon that is about this reward.
BigInteger GetBattleBonus(eBattleType _battleType, eStatType _stageKey, eBattleType _dungeon, eStatType _dungeonKey)
{
    if (_battleType == eBattleType::stage || _battleType == eBattleType::stage_boss)
        return GameData::GetStatValue(_stageKey);
    // A battle of any other kind gives no bonus beyond the general one.
    return _battleType == _dungeon ? GameData::GetStatValue(_dungeonKey) : 0;
}

BigInteger GetGoldBonus(bool _monster, eBattleType _battleType)
{
    return GameData::GetStatValue(inc_gold) + (_monster ? GameData::GetStatValue(inc_gold_monster) : 0) +
           GetBattleBonus(_battleType, inc_gold_stage, eBattleType::ancient_labyrinth, inc_gold_ancient_labyrinth);
}

BigInteger GetExpBonus(eBattleType _battleType)
{
    return GameData::GetStatValue(inc_exp) +
           GetBattleBonus(_battleType, inc_exp_stage, eBattleType::monster_lair, inc_exp_monster_lair);
}

} // namespace

BigInteger GameData::GetGoods(bool _monster, eItemType _itemType, const BigInteger& _amount, eBattleType _battleType,
                              bool _offline)
{
    // Called only in the branches that have a scroll buff, so souls and all other items go without
    // one.
    const auto buffed = [&](eStatType _key) {
        return _offline ? _amount : Raise(_amount, ScrollBuff::GetStatValue(_key));
    };
    // For gold of 1000, a buff of 50000 makes 1500, a clear multiplier of 120 makes 1800, and a
    // stat bonus of 25000 makes 2250.
    if (_itemType == eItemType::gold)
        return Raise(buffed(inc_gold) * StageClearGoldMultiply() / 100, GetGoldBonus(_monster, _battleType));
    if (_itemType == eItemType::exp)
        return Raise(buffed(inc_exp), GetExpBonus(_battleType));
    if (_itemType == eItemType::growth_stone)
        return Raise(buffed(inc_growth_stone), GetStatValue(inc_growth_stone));

    // The range test relies on the single souls standing next to each other in eItemType, from
    // scythe_soul to gun_soul.
    const bool isSoul = (_itemType >= eItemType::scythe_soul && _itemType <= eItemType::gun_soul) ||
                        _itemType == eItemType::all_weapon_soul;
    return isSoul ? Raise(_amount, GetStatValue(inc_weapon_soul)) : _amount;
}

BigInteger GameData::GetOfflineGold(int _minute)
{
    // The best stage's amount is per minute. It goes through GetGoods as stage gold that no
    // monster dropped, so inc_gold_monster is left out.
    const BigInteger gold = Stage::GetBook(User::Instance().best_stage).offline_gold * _minute;
    return GetGoods(false, eItemType::gold, gold, eBattleType::stage, false);
}

void GameData::GetIncGold(bool _monster, eBattleType _battleType, BigInteger& _value, BigInteger& _multiply)
{
    _value = GetGoldBonus(_monster, _battleType) * StageClearGoldMultiply() / 100;
    _multiply = ScrollBuff::GetStatValue(inc_gold);
}

// The first argument has no effect, as experience has no bonus of its own for monsters.
void GameData::GetIncExp(bool, eBattleType _battleType, BigInteger& _value, BigInteger& _multiply)
{
    _value = GetExpBonus(_battleType);
    _multiply = ScrollBuff::GetStatValue(inc_exp);
}

void GameData::GetIncGrowthStone(bool, eBattleType, BigInteger& _value, BigInteger& _multiply)
{
    _value = GetStatValue(inc_growth_stone);
    _multiply = ScrollBuff::GetStatValue(inc_growth_stone);
}

} // namespace Kel
