#pragma once

#include "game/battle/tables/WaveBook.h"
#include "game/data/ItemData.h"
#include "game/data/Table.h"

namespace Kel {

/// The floors of the ancient labyrinth. Kills drop goods and treasure boxes, and the boxes open when the run ends.
class DungeonAncient : public Table<DungeonAncient> {
public:
    static constexpr std::string_view FILE_NAME = "DungeonAncient.csv";

    struct Book : WaveBook {
        int id = 0;
        int name_id = 0;
        float drop_box_chance = 0;
        BigInteger drop_gold;
        float drop_gold_chance = 0;
        BigInteger drop_exp;
        float drop_exp_chance = 0;
        BigInteger drop_growth_stone;
        float drop_growth_stone_chance = 0;
        /// What a box can hold. The lists of amounts are "min,max".
        std::vector<int> reward_soul;
        std::vector<eEquipType> reward_soul_type;
        BigInteger reward_opal;
        std::vector<int> reward_dia;
        BigInteger reward_growth_stone;
        BigInteger reward_exp;
        BigInteger reward_gold;
        KEL_WAVE_FIELDS(id, name_id, drop_box_chance, drop_gold, drop_gold_chance, drop_exp, drop_exp_chance,
                        drop_growth_stone, drop_growth_stone_chance, reward_soul, reward_soul_type, reward_opal,
                        reward_dia, reward_growth_stone, reward_exp, reward_gold)
    };
    static void CheckBook(const Book& _book) { _book.CheckWaves(); }

    using Collected = OrderedMap<eItemType, std::vector<ItemData>>;

    static const Book& GetBook(int _lv) { return GetNearestBook(_lv); }
    static std::vector<MonsterData> GetMonsterDatas(int _id) { return GetBook(_id).GetMonsterDatas(); }
    /// Of one kill, before the player's bonuses.
    static std::vector<ItemData> GetDropItems(int _id);
    /// Opens that many boxes.
    static std::vector<ItemData> GetRewardItems(int _id, int _maxCnt);

    /// Sums the kinds that the wallet holds, and lists the others one by one.
    static void ListItemDataToDicItemData(Collected& _dic, const std::vector<ItemData>& _list);
    /// Opens the boxes among what was collected, with the player's bonuses, and passes the rest on as it is.
    static void ConvertItems(int _id, const Collected& _items, std::vector<ItemData>& _boxs,
                             std::vector<ItemData>& _others);
    /// What killing every monster of the floor would give.
    static void GetQuickRewardItems(int _id, std::vector<ItemData>& _boxs, std::vector<ItemData>& _others);
};

} // namespace Kel
