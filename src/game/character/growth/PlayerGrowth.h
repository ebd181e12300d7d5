#pragma once

#include "game/character/TableStats.h"
#include "game/character/growth/LevelRecord.h"
#include "game/data/Saved.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// Growth stats cost one stat point a level. Potentiality raises what a level of the first five is worth.
class PlayerGrowth : public Table<PlayerGrowth>, public Saved<PlayerGrowth> {
public:
    static constexpr std::string_view FILE_NAME = "PlayerGrowth.csv";
    static constexpr std::string_view DB_TABLE_NAME = "PlayerGrowth";

    struct Book {
        int id = 0;
        std::string name_ko;
        int name_id = 0;
        int desc_id = 0;
        int max_lv = 0;
        std::string stat_type;
        /// What a level is worth without potentiality, and the weight of the potentiality.
        float base_value = 0;
        float lvup_value = 0;
        KEL_FIELDS(id, name_ko, name_id, desc_id, max_lv, stat_type, base_value, lvup_value)

        eStatType statType = eStatType::none;
    };
    static void Derive(Book& _book) { _book.statType = ParseStatType(_book.stat_type); }
    static void CheckBook(const Book& _book) { ExpectStatType(_book.stat_type); }

    using Data = LevelRecord;
    struct State {
        std::map<int, Data> m_Datas;
        StatSums m_StatValues;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static std::string GetName(int _id);

    static int64_t GetLv(int _id);
    static int64_t GetTotalLv();
    static bool IsMaxLv(int _id) { return GetLv(_id) >= GetBook(_id).max_lv; }
    /// The caller minds the maximum.
    static void SetLv(int _id, int64_t _lv);
    static void AddLv(int _id, int64_t _addLv) { SetLv(_id, GetLv(_id) + _addLv); }
    /// Takes every level back to 0. The caller refunds the points.
    static void Reset();

    /// What a level is worth at the player's present level and potentiality.
    static float GetLvupValue(int _id);
    static BigInteger GetValue(int _id, int64_t _lv) { return GetLinearStat(_lv, GetLvupValue(_id)); }
    /// To be called when the player's level or potentiality has changed.
    static void ResetStatValue(int _id);
    static void ResetStatValues();
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();
};

} // namespace Kel
