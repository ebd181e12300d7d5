#pragma once

#include "engine/records/Fields.h"
#include "game/battle/tables/MonsterData.h"

namespace Kel {

/// The columns that the tables of all timed battles share. A table without some of them leaves them empty.
struct WaveBook {
    std::string battle_type;
    float battle_time = 0;
    std::vector<std::string> monster_type;
    int monster_cnt = 0;
    int monster_cnt_per_wave = 0;
    BigInteger atk;
    BigInteger hp;
    /// Both are "min,max", or one number for both.
    std::string atk_delay;
    std::string atk_cnt;
    double accuracy = 0;
    double dodge = 0;
    std::vector<int> skill_id;
    int skill_cool = 0;

    bool IsBossFight() const { return battle_type == "boss" && monster_cnt < 2; }
    /// One for each name of monster_type.
    std::vector<MonsterData> GetMonsterDatas() const;
    /// The first of those, at the size of a boss.
    MonsterData GetOnlyBoss() const;
    /// For the packer.
    void CheckWaves() const;
};

/// The columns of a boss that comes after the waves.
struct BossBook {
    std::string boss_type;
    /// Both are plain digits, without an exponent.
    std::string boss_atk;
    std::string boss_hp;
    std::string boss_atk_delay;
    std::string boss_atk_cnt;
    double boss_accuracy = 0;
    double boss_dodge = 0;

    bool HasBoss() const { return !boss_type.empty(); }
    MonsterData GetBoss() const;
};

} // namespace Kel

// KEL_FIELDS for the rows that derive from WaveBook, and from both. The arguments are the row's own columns.
#define KEL_WAVE_FIELDS(...)                                                                                           \
    KEL_FIELDS(battle_type, battle_time, monster_type, monster_cnt, monster_cnt_per_wave, atk, hp, atk_delay, atk_cnt, \
               accuracy, dodge, skill_id, skill_cool, __VA_ARGS__)
#define KEL_WAVE_AND_BOSS_FIELDS(...)                                                                                  \
    KEL_WAVE_FIELDS(boss_type, boss_atk, boss_hp, boss_atk_delay, boss_atk_cnt, boss_accuracy, boss_dodge, __VA_ARGS__)
