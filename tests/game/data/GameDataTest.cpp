/*
 * Checks how stats become attack, damage, health and rewards, against numbers worked out by hand.
 * SetStats replaces the growth, balance and weapon tables before a test asks GameData for results,
 * so each expected number follows from the listed stats and, for attack, the weapon's 1.5.
 */
#include "game/GameTest.h"

#include "game/character/growth/PlayerGrowth.h"
#include "game/data/Balance.h"
#include "game/data/GameData.h"
#include "game/data/Weapon.h"

namespace Kel {

namespace {

struct GameDataTest : GameTest {
    /// Makes these the player's only stats, in plain units and percent.
    void SetStats(const std::vector<std::pair<const char*, double>>& _stats)
    {
        std::string rows = "id,max_lv,stat_type,base_value";
        int id = 0;
        for (const auto& [stat, value] : _stats)
            rows += Format("\n{0},1,{1},{2}", ++id, stat, value);
        UseTable<PlayerGrowth>(rows);
        UseTable<Balance>("type,value\nbase_atk,0");
        UseTable<Weapon>("type,atk\nscythe,1.5");
        // The id now equals the number of rows, so counting down raises each growth to its only
        // level.
        while (id > 0)
            PlayerGrowth::SetLv(id--, 1);
        GameData::Clear();
    }

    static BigInteger Hit(bool _isBoss, int _percentage, eDmgType _expectedKind)
    {
        eDmgType kind{};
        BigInteger damage;
        GameData::GetDmg(_isBoss, false, false, 0, _percentage, kind, damage);
        EXPECT_EQ(kind, _expectedKind);
        return damage;
    }
};

TEST_F(GameDataTest, AHitMultipliesItsBonusesAndLosesTheStatScaleThroughItsPercentage)
{
    SetStats({{"atk", 20},
              {"inc_atk", 50},
              {"critical", 50},
              {"critical_chance", 100},
              {"inc_dmg", 10},
              {"inc_dmg_boss", 90}});
    // 20 times the weapon's 1.5 times 1.5 for inc_atk is 45, held at a scale of 1000.
    EXPECT_EQ(GameData::GetAtk(0), 45000);
    // A percentage of 100000 keeps that scale: 45000 * 1.5 for the critical * 1.1 for inc_dmg.
    EXPECT_EQ(Hit(false, 100000, eDmgType::critical), 74250);
    EXPECT_EQ(Hit(false, 100, eDmgType::critical), 74);
    // Against a boss the two damage bonuses are added first: 10 + 90 doubles 67500 to 135000.
    // Multiplied one after the other they would give 141.
    EXPECT_EQ(Hit(true, 100, eDmgType::critical), 135);
    // A hit that comes to nothing still deals 1.
    EXPECT_EQ(Hit(false, 0, eDmgType::critical), 1);
}

TEST_F(GameDataTest, ADeadlyStrikeMultipliesACriticalAndEachStepTruncates)
{
    // 125 -> 140 -> 210 -> 236 -> 708; without the cuts it would be 711.
    SetStats({{"atk", 0.125},
              {"inc_atk", 12.5},
              {"critical", 12.5},
              {"critical_chance", 100},
              {"deadly_strike", 200},
              {"deadly_strike_chance", 100}});
    // The steps are inc_atk (140.625), the weapon's 1.5, the critical (236.25) and 200 percent on
    // top, which triples 236.
    EXPECT_EQ(Hit(false, 100000, eDmgType::deadly_strike), 708);
}

TEST_F(GameDataTest, HitPointsAreSummedPlainAndReductionsStopAtTheirFloor)
{
    SetStats({{"hp", 100},
              {"inc_hp", 20},
              {"inc_add_hp", 50},
              {"dmg_reduce", 150},
              {"dec_mon_hp", 100},
              {"dec_skill_cooltime", 25.875}});
    EXPECT_EQ(GameData::GetHp(), 180);
    EXPECT_EQ(GameData::GetDmgByReduce(500), 0);
    EXPECT_EQ(GameData::GetMonsterHp(500), 1);
    // This matches a cut of 25 whole percent; the full 25.875 would give 7.4125.
    EXPECT_FLOAT_EQ(GameData::GetSkillCooltime(10), 7.5f);
}

TEST_F(GameDataTest, ARewardTakesTheBonusesOfItsKindAndItsBattle)
{
    SetStats({{"inc_gold", 20}, {"inc_gold_monster", 5}, {"inc_gold_stage", 10}, {"inc_weapon_soul", 40}});
    GameData::StageClearGoldMultiply() = 150;
    // Gold bonuses that apply are added, then the 150 percent multiplies: 1000 * 1.35 * 1.5 =
    // 2025. The boss case lacks the monster's 5, the lair case the stage's 10, and the last two
    // items skip the multiplier.
    const std::tuple<bool, eItemType, eBattleType, int> cases[] = {
        {true, eItemType::gold, eBattleType::stage, 2025},
        {false, eItemType::gold, eBattleType::stage_boss, 1950},
        {true, eItemType::gold, eBattleType::monster_lair, 1875},
        {true, eItemType::all_weapon_soul, eBattleType::stage, 1400},
        {true, eItemType::dragon_dust, eBattleType::stage, 1000}};
    for (const auto& [isMonster, item, battle, amount] : cases)
        EXPECT_EQ(GameData::GetGoods(isMonster, item, 1000, battle, false).ToInt(), amount);
}

} // namespace

} // namespace Kel
