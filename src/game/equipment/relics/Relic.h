#pragma once

#include "engine/core/Callback.h"
#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// Relics each raise one stat. A piece buys one attempt at a level, whose chance falls as the level rises.
class Relic : public Table<Relic>, public Saved<Relic> {
public:
    static constexpr std::string_view FILE_NAME = "Relic.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Relic";

    struct Book {
        int id = 0;
        int name_id = 0;
        int desc_id = 0;
        int max_lv = 0;
        int lvup_need_piece = 0;
        float dec_lvup_chance = 0;
        float limit_lvup_chance = 0;
        std::string stat_type;
        float stat_lvup_val = 0;
        KEL_FIELDS(id, name_id, desc_id, max_lv, lvup_need_piece, dec_lvup_chance, limit_lvup_chance, stat_type,
                   stat_lvup_val)
        eStatType statType = eStatType::none;
    };
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        int lv = 0;
        int64_t cnt = 0;
        KEL_FIELDS(id, lv, cnt)
    };
    struct State {
        RecordMap<Data> m_Datas;
        StatSums m_StatValues;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static int GetLv(int _id);
    static void SetLv(int _id, int _lv);
    static void AddLv(int _id, int _delta) { SetLv(_id, GetLv(_id) + _delta); }
    static bool IsMaxLv(int _id);
    static bool IsAllMaxLv();
    /// False, after telling the player so, when no relic can gain a level.
    static bool CheckAllMaxLv();
    /// In percent.
    static float GetLvupChance(int _id);

    /// The pieces held.
    static int64_t GetCount(int _id);
    static void SetCount(int _id, int64_t _count);
    static void AddCount(int _id, int64_t _delta) { SetCount(_id, GetCount(_id) + _delta); }
    /// A relic below its top level, while there is one.
    static int GetRandom();
    /// Turns the pieces of relics at their top level into diamonds. The callback runs when the popup that shows them
    /// has closed, or at once when there are none.
    static void CheckExchangeDia(Action _onComplete = nullptr);

    static BigInteger GetValue(int _id);
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();
    /// Whether the formulas apply the relics' value of the stat as a factor of its own, outside the total.
    static bool IsMultiplier(eStatType _statType);
    /// With the current value, and with the value of one level.
    static std::string GetDesc(int _id);
    static std::string GetDescDefault(int _id);

private:
    static std::vector<int> GetIdsBelowMax();
    static void ResetStatValue();
};

} // namespace Kel
