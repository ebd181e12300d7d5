#pragma once

#include "engine/core/Event.h"
#include "game/data/ItemData.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

class StampMend;

/// The three mines (1 gold, 2 souls, 3 gems), worked by captured heroes. Nothing advances by itself: CheckExp and
/// CheckValue credit the server time that has passed. Only Collect saves.
class Mine : public Table<Mine>, public Saved<Mine> {
public:
    static constexpr std::string_view FILE_NAME = "Mine.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Mine";
    static constexpr int GOLD_MINE = 1;
    static constexpr int SOUL_MINE = 2;
    static constexpr int GEM_MINE = 3;
    static constexpr int MAX_MINING_MEMBER_CNT = 10;
    static constexpr int THRESHOLD_MULTIPLY = 1000;
    /// Rates and stocks count millionths of an item.
    static constexpr int64_t UNIT = THRESHOLD_MULTIPLY * THRESHOLD_MULTIPLY;

    struct Book {
        int id = 0;
        int name_id = 0;
        std::vector<eItemType> item_type;
        std::vector<int> item_chance;
        float amount_hero_threshold = 0;
        float amount_lv_threshold = 0;
        float amount_extra_threshold = 0;
        /// One worker's seconds for the first level; level L takes L + 1 times as long.
        int64_t need_lvup_time = 0;
        int max_lv = 0;
        KEL_FIELDS(id, name_id, item_type, item_chance, amount_hero_threshold, amount_lv_threshold,
                   amount_extra_threshold, need_lvup_time, max_lv)
    };
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        int lv = 0;
        /// Ticks times workers.
        int64_t exp = 0;
        /// The last collection, and how far experience and stock are credited. All 0 while the mine is idle.
        int64_t start_ticks = 0;
        int64_t exp_ticks = 0;
        int64_t mining_ticks = 0;
        std::vector<int> arr_slave;
        /// The stock of each of the row's item types.
        std::vector<BigInteger> arr_value;
        KEL_FIELDS(id, lv, exp, start_ticks, exp_ticks, mining_ticks, arr_slave, arr_value)
    };
    struct State {
        std::map<int, Data> m_Datas;
        Event<int> m_LvChanged;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(std::vector<Data> _records);

    static Data Get(int _id);
    static void Set(int _id, const Data& _data);
    static bool IsOpen(int _id);
    static int GetOpenLv(int _id);

    // Levels

    static Event<int>& LvChanged();
    static int GetLv(int _id);
    static int GetMaxLv(int _id) { return GetBook(_id).max_lv; }
    static bool IsMaxLv(int _id) { return GetLv(_id) >= GetMaxLv(_id); }
    static int64_t GetNeedLvupTicks(int _id, int _lv);
    static void GetExp(int _id, int64_t& _exp, int64_t& _maxExp);
    static void CheckExp(int _id);

    // Workers

    static std::vector<int> GetSlaves(int _id) { return Get(_id).arr_slave; }
    static void SetSlaves(int _id, std::vector<int> _slaves);
    static bool IsMiningMember(int _id, int _slave);
    static bool IsMiningMember(int _slave);
    /// Without workers it stops the mine, and answers false.
    static bool StartMining(int _id);
    static void StopMining(int _id);
    /// Empties the stock.
    static void RestartMining(int _id);
    /// Since the last collection.
    static int64_t GetElapsedSec(int _id);

    // Stock

    /// In millionths, before the player's bonus.
    static BigInteger GetValuePerMinute(int _id, int _heroCnt, int _lv);
    /// As it is credited.
    static BigInteger GetValuePerMinute(int _id);
    /// All whole minutes that have passed go to the one item type of a single roll.
    static void CheckValue(int _id);
    /// The whole items of each type.
    static OrderedMap<eItemType, BigInteger> GetValue(int _id);
    /// Takes the whole items out for the caller to grant, and drops the fractions. With none, nothing changes.
    static std::vector<ItemData> Collect(int _id);

    /// The mines' work, after a clock was set back.
    static bool MendStamps(const StampMend& _mend);

private:
    static Data& Edit(int _id);
};

} // namespace Kel
