#pragma once

#include "game/character/TableStats.h"
#include "game/character/growth/LevelRecord.h"
#include "game/data/Saved.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// Abilities are bought level by level for gold, and each raises one stat.
class PlayerAbility : public Table<PlayerAbility>, public Saved<PlayerAbility> {
public:
    static constexpr std::string_view FILE_NAME = "PlayerAbility.csv";
    static constexpr std::string_view DB_TABLE_NAME = "PlayerAbility";

    struct Book {
        int id = 0;
        std::string name_ko;
        int name_id = 0;
        /// The ability that must be at its maximum first, if any.
        int open_limit_id = 0;
        int64_t max_lv = 0;
        std::string stat_type;
        /// The levels from which each value counts. The value of the present level's bracket is that of every level.
        std::vector<int> lvup_range;
        std::vector<float> lvup_value;
        KEL_FIELDS(id, name_ko, name_id, open_limit_id, max_lv, stat_type, lvup_range, lvup_value)

        eStatType statType = eStatType::none;
    };
    static void Derive(Book& _book) { _book.statType = ParseStatType(_book.stat_type); }
    static void CheckBook(const Book& _book);

    using Data = LevelRecord;
    struct State {
        std::map<int, Data> m_Datas;
        StatSums m_StatValues;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static std::string GetName(int _id);

    /// A setting of the device: 0 buys one level a press, 1 ten, 2 a hundred.
    static int GetLvupStep();
    static void SetLvupStep(int _step);
    static int GetAddLvByStep();
    /// The levels that the next press buys: the step, or what is left below the maximum.
    static int64_t GetNextAddLv(int _id);

    static int64_t GetLv(int _id);
    static bool IsMaxLv(int _id) { return GetLv(_id) >= GetBook(_id).max_lv; }
    /// Whether it still waits for another ability to reach its maximum.
    static bool IsLocked(int _id);
    /// Holds the level to the maximum.
    static void SetLv(int _id, int64_t _lv);
    static void AddLv(int _id, int64_t _addLv) { SetLv(_id, GetLv(_id) + _addLv); }
    /// The price of that many levels from the present one, whatever the maximum.
    static BigInteger GetLvupGold(int _id, int64_t _addLv);

    static BigInteger GetValue(int _id, int64_t _lv);
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();

private:
    static float GetLvupValue(int _id, int64_t _lv);
    static BigInteger GetLvupNeedGold(int _id, int64_t _lv);
    static void SetStatData(int _id, int64_t _lv);
};

} // namespace Kel
