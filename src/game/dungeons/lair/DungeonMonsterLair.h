#pragma once

#include "game/battle/tables/WaveBook.h"
#include "game/data/ItemData.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

/// The stages of the monster lair, up to ten to an area, and which areas have paid their one reward.
class DungeonMonsterLair : public Table<DungeonMonsterLair>, public Saved<DungeonMonsterLair> {
public:
    static constexpr std::string_view FILE_NAME = "DungeonMonsterLair.csv";
    static constexpr std::string_view DB_TABLE_NAME = "DungeonMonsterLair";
    static constexpr std::array<std::string_view, 10> ARR_ORDER_TEXT{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};

    struct Book : WaveBook {
        int id = 0;
        int area = 0;
        int order = 0;
        int open_stage = 0;
        /// The favoured weapon gains a percentage of damage, and the other four lose one.
        eEquipType weapon_type = eEquipType::none;
        int weapon_inc_dmg = 0;
        int weapon_dec_dmg = 0;
        int name_id = 0;
        BigInteger drop_exp;
        float reward_class_chance = 0;
        int reward_class_id = 0;
        std::vector<int> reward_class_cnt;
        std::vector<float> reward_class_cnt_chance;
        KEL_WAVE_FIELDS(id, area, order, open_stage, weapon_type, weapon_inc_dmg, weapon_dec_dmg, name_id, drop_exp,
                        reward_class_chance, reward_class_id, reward_class_cnt, reward_class_cnt_chance)
    };
    static void CheckBook(const Book& _book);

    struct Data {
        int area = 0;
        bool is_rewarded = false;
        KEL_FIELDS(area, is_rewarded)
    };
    using State = std::map<int, Data>;
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static const Book& GetBook(int _id) { return GetNearestBook(_id); }
    /// "3-C"
    static std::string GetName(int _id);
    static int GetAreaMax() { return GetBook(MAX_BOOK_CNT()).area; }
    /// Throws for an area without stages.
    static std::vector<int> GetIDs(int _area);
    static bool IsClear(int _id);
    static bool IsAreaClear(int _area) { return IsClear(GetIDs(_area).back()); }
    /// Whether the stage exists and the player's best stage has opened it.
    static bool IsReached(int _id);

    static std::vector<MonsterData> GetMonsterDatas(int _id) { return GetBook(_id).GetMonsterDatas(); }
    static std::vector<ItemData> GetDropItems(int _id) { return {{eItemType::exp, GetBook(_id).drop_exp}}; }
    /// Rolls the classes that a win gives.
    static std::vector<ItemData> GetRewardItems(int _id);

    static Data Get(int _area);
    static void Set(int _area, const Data& _data);
    static bool IsRewarded(int _area) { return Get(_area).is_rewarded; }
    static void SetRewarded(int _area) { Set(_area, {_area, true}); }
    static bool IsReadyToReward(int _area) { return IsAreaClear(_area) && !IsRewarded(_area); }
    static bool IsReadyToReward();
};

} // namespace Kel
