/*
 * Describes one row per stage and the lookups built on it. Stages are numbered straight through
 * all areas, and the area arithmetic here must agree with the ids in the table, which CheckBook
 * compares row by row. Callers pass a stage id, and each getter finds its row through the GetBook
 * declared here.
 */
#pragma once

#include "game/battle/tables/WaveBook.h"
#include "game/data/ItemData.h"
#include "game/data/Table.h"

namespace Kel {

/// The stages: their monsters, which never attack, their boss, drops and offline earnings.
class Stage : public Table<Stage> {
public:
    static constexpr std::string_view FILE_NAME = "Stage.csv";
    static constexpr int AREA_OFFSET_COUNT = 10;

    // Inherits the boss columns, so GetBoss can be called on a stage row directly.
    struct Book : BossBook {
        int id = 0;
        int area_id = 0;
        // Position within the area, from 1; together with area_id it determines id.
        int order_id = 0;
        int area_name_id = 0;
        float clear_gold_multiple = 0;
        BigInteger drop_gold;
        BigInteger drop_exp;
        float drop_growth_stone_chance = 0;
        BigInteger drop_growth_stone;
        float drop_weapon_soul_chance = 0;
        BigInteger drop_weapon_soul;
        float drop_chip_chance = 0;
        BigInteger drop_chip;
        int drop_equip = 0;
        float drop_equip_chance = 0;
        /// These four are amounts a minute.
        BigInteger offline_gold;
        BigInteger offline_exp;
        BigInteger offline_growth_stone;
        BigInteger offline_weapon_soul;
        int monster_cnt = 0;
        BigInteger monster_hp;
        // An empty name among these three is skipped, so a stage can have fewer kinds.
        std::string monster_type1;
        std::string monster_type2;
        std::string monster_type3;
        double accuracy = 0;
        double dodge = 0;
        float boss_time = 0;
        int boss_skill_id = 0;
        int boss_skill_cool = 0;
        // How often the whole set of drops is rolled for a boss, not a number of items; other
        // monsters get one roll.
        int boss_drop_cnt = 0;
        // BossBook has no field list of its own, so its columns must be named here to belong to
        // the row.
        KEL_FIELDS(id, area_id, order_id, area_name_id, clear_gold_multiple, drop_gold, drop_exp,
                   drop_growth_stone_chance, drop_growth_stone, drop_weapon_soul_chance, drop_weapon_soul,
                   drop_chip_chance, drop_chip, drop_equip, drop_equip_chance, offline_gold, offline_exp,
                   offline_growth_stone, offline_weapon_soul, monster_cnt, monster_hp, monster_type1, monster_type2,
                   monster_type3, accuracy, dodge, boss_time, boss_type, boss_atk_delay, boss_atk_cnt, boss_skill_id,
                   boss_skill_cool, boss_atk, boss_hp, boss_accuracy, boss_dodge, boss_drop_cnt)
    };
    static void CheckBook(const Book& _book);

    // Hides the table's own lookup by id, so that the getters of this class go through
    // GetNearestBook.
    static const Book& GetBook(int _id) { return GetNearestBook(_id); }
    static std::string GetName(int _stage);
    static std::string GetAreaName(int _stage);
    static int GetArea(int _stage) { return GetBook(_stage).area_id; }
    // Uses the number of rows as the last stage's id, which needs ids from 1 without gaps.
    static int GetMaxArea() { return GetArea(MAX_BOOK_CNT()); }
    // Areas count from 1: area 3 starts at (3 - 1) * 10 + 1 = 21.
    static int GetStartStageInArea(int _area) { return (_area - 1) * AREA_OFFSET_COUNT + 1; }

    /// The kinds of monster, and in _cnt how many make a wave.
    static std::vector<MonsterData> GetMonsters(int _stage, int& _cnt);
    static MonsterData GetBossMonster(int _stage);
    /// Rolls the drops of one kill, before the player's bonuses.
    static std::vector<ItemData> GetDropItems(bool _boss, int _stage);
};

} // namespace Kel
