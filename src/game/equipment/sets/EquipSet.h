#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// Groups of five items. A set opens when all five have been obtained, and its bonus counts once it is claimed.
class EquipSet : public Table<EquipSet>, public Saved<EquipSet> {
public:
    static constexpr std::string_view FILE_NAME = "EquipSet.csv";
    static constexpr std::string_view DB_TABLE_NAME = "EquipSet";

    struct Book {
        int id = 0;
        int name_id = 0;
        int need_id_1 = 0, need_id_2 = 0, need_id_3 = 0, need_id_4 = 0, need_id_5 = 0;
        std::string stat_type;
        float stat_val = 0;
        int reward_dia = 0;
        KEL_FIELDS(id, name_id, need_id_1, need_id_2, need_id_3, need_id_4, need_id_5, stat_type, stat_val, reward_dia)
        eStatType statType = eStatType::none;
        BigInteger intStatVal;

        std::array<int, 5> GetNeedIds() const { return {need_id_1, need_id_2, need_id_3, need_id_4, need_id_5}; }
    };
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        bool is_open = false;
        bool is_rewarded = false;
        KEL_FIELDS(id, is_open, is_rewarded)
    };
    struct State {
        RecordMap<Data> m_Datas;
        StatSums m_StatValues;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static std::string GetDesc(int _id);
    static bool IsOpen(int _id);
    static bool IsRewarded(int _id);
    static void SetRewarded(int _id);
    /// Opens the sets that are complete.
    static void CheckOpen();
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();

private:
    static void ResetStatValue();
};

} // namespace Kel
