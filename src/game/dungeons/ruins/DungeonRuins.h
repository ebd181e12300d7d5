#pragma once

#include "game/battle/tables/WaveBook.h"
#include "game/data/ItemData.h"
#include "game/data/Table.h"

namespace Kel {

/// The underground ruins: one ladder for each equipment type, all on the same floors, each dropping its own type.
class DungeonRuins : public Table<DungeonRuins> {
public:
    static constexpr std::string_view FILE_NAME = "DungeonRuins.csv";

    struct Book : WaveBook, BossBook {
        int id = 0;
        int drop_equip_rank = 0;
        int drop_equip_star = 0;
        std::vector<int> drop_equip_cnt;
        /// Weights, which need not sum to 100.
        std::vector<float> drop_equip_cnt_chance;
        int reward_equip_rank = 0;
        int reward_equip_star = 0;
        int reward_equip_cnt = 0;
        /// "min,max"
        std::vector<int> weapon_soul_cnt;
        KEL_WAVE_AND_BOSS_FIELDS(id, drop_equip_rank, drop_equip_star, drop_equip_cnt, drop_equip_cnt_chance,
                                 reward_equip_rank, reward_equip_star, reward_equip_cnt, weapon_soul_cnt)
    };
    static void CheckBook(const Book& _book);

    static const Book& GetBook(int _lv) { return GetNearestBook(_lv); }
    static std::string GetName(eEquipType _equipType);
    static std::vector<MonsterData> GetMonsterDatas(int _id) { return GetBook(_id).GetMonsterDatas(); }
    static MonsterData GetBossMonster(int _id) { return GetBook(_id).GetBoss(); }
    /// Of one monster.
    static std::vector<ItemData> GetDropItems(eEquipType _equipType, int _id);
    /// Of a win, with the player's bonuses.
    static std::vector<ItemData> GetRewardItems(eEquipType _equipType, int _id);

    /// Whether today's summon has been earned and not yet taken.
    static bool IsReadyToReward();
    /// A weapon's ladder is only for whoever carries that weapon. Tells the player when it answers false.
    static bool CheckWeapon(eEquipType _equipType);
    /// Enters through the hub, with the skills limited to the ladder's weapon.
    static bool GameStart(eEquipType _equipType, int _id);
};

} // namespace Kel
