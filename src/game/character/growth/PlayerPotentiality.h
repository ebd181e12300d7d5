#pragma once

#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

/// Five slots, each rolled up to four times for levels in the first five growth stats. Slots and stats count from 1.
class PlayerPotentiality : public Table<PlayerPotentiality>, public Saved<PlayerPotentiality> {
public:
    static constexpr std::string_view FILE_NAME = "PlayerPotentiality.csv";
    static constexpr std::string_view DB_TABLE_NAME = "PlayerPotentiality";
    static constexpr int MAX_SLOT_CNT = 5;
    static constexpr int MAX_STAT_CNT = 5;
    static constexpr int MAX_STAT_LV = 10;
    static constexpr int MAX_SLOT_LVUP_CNT = 4;

    struct Book {
        int id = 0;
        int name_id = 0;
        int desc_id = 0;
        std::string value_range;
        /// For each roll of the slot, the weights of gaining 0, 1, 2... levels.
        std::vector<float> chance_1, chance_2, chance_3, chance_4;
        KEL_FIELDS(id, name_id, desc_id, value_range, chance_1, chance_2, chance_3, chance_4)
    };

    struct Data {
        int slot = 0;
        int used_cnt = 0;
        std::vector<int> lvs = std::vector<int>(MAX_STAT_CNT);
        KEL_FIELDS(slot, used_cnt, lvs)
    };
    struct State {
        std::map<int, Data> m_Datas;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static Data Get(int _slot);
    static void Set(int _slot, Data _data);

    static int GetUsedCnt(int _slot) { return Get(_slot).used_cnt; }
    static void SetUsedCnt(int _slot, int _cnt);
    static void AddUsedCnt(int _slot) { SetUsedCnt(_slot, GetUsedCnt(_slot) + 1); }

    static int GetLv(int _slot, int _id);
    static bool IsMaxLv(int _slot, int _id) { return GetLv(_slot, _id) >= MAX_STAT_LV; }
    static void SetLv(int _slot, int _id, int _lv);
    static void AddLv(int _slot, int _id, int _lv) { SetLv(_slot, _id, GetLv(_slot, _id) + _lv); }
    /// Of one stat over all slots.
    static int GetTotalLv(int _id);

    /// Draws a gain for a slot that has been rolled _cnt times.
    static int GetRandomLv(int _slot, int _cnt);
    static int GetLvupDragonDust(int _slot);
    /// Draws a gain for every stat below its maximum, and counts the roll. The caller takes the price and saves.
    static void Roll(int _slot);
    /// Empties the slot and gives its rolls back.
    static void Reset(int _slot);
};

} // namespace Kel
