#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// Runes each raise one stat, and are levelled with the rune items that the last merge of a chain gives.
class Rune : public Table<Rune>, public Saved<Rune> {
public:
    static constexpr std::string_view FILE_NAME = "Rune.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Rune";

    struct Book {
        int id = 0;
        std::string name_ko;
        int name_id = 0;
        int lvup_need_cnt = 0;
        int max_lv = 0;
        std::string stat_type;
        float stat_base_val = 0;
        float stat_lvup_val = 0;
        KEL_FIELDS(id, name_ko, name_id, lvup_need_cnt, max_lv, stat_type, stat_base_val, stat_lvup_val)
        eStatType statType = eStatType::none;
    };
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        int lv = 0;
        KEL_FIELDS(id, lv)
    };
    struct State {
        RecordMap<Data> m_Datas;
        StatSums m_StatValues;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static int GetLv(int _id);
    static int GetMaxLv(int _id);
    static bool IsMaxLv(int _id) { return GetLv(_id) >= GetMaxLv(_id); }
    static int GetTotalLv();
    /// Stores no more than the maximum.
    static void SetLv(int _id, int _lv);
    static void AddLv(int _id) { SetLv(_id, GetLv(_id) + 1); }
    /// Takes every rune back to level 0. The caller gives the refund.
    static void Reset();

    /// Nothing before the first level, not even the base value.
    static BigInteger GetStatValue(int _id, int _lv);
    static BigInteger GetStatValue(int _id) { return GetStatValue(_id, GetLv(_id)); }
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();
    static std::string GetDesc(int _id);

private:
    static void ResetStatValue();
};

} // namespace Kel
