#pragma once

#include "game/character/StatOptionBook.h"
#include "game/core/BigInteger.h"
#include "game/data/Saved.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// Each cleared rank carries one random bonus in each of three presets, called slots and counted from 1. Only the slot
/// in use counts. Callers save.
class PlayerPromotionOpt : public Table<PlayerPromotionOpt>, public Saved<PlayerPromotionOpt> {
public:
    static constexpr std::string_view FILE_NAME = "PlayerPromotionOpt.csv";
    static constexpr std::string_view DB_TABLE_NAME = "PlayerPromotionOpt";
    static constexpr int MAX_SLOT_CNT = 3;

    using Book = StatOptionBook;
    static void Derive(Book& _book) { StatOptionBook::Derive(_book); }
    static void CheckBook(const Book& _book) { StatOptionBook::Check(_book); }

    struct Data {
        /// The slot times 100, plus the rank.
        int id = 0;
        bool is_lock = false;
        /// None until it is first rolled.
        eStatType type = eStatType::none;
        /// Times 1000.
        int value = 0;
        KEL_FIELDS(id, is_lock, type, value)
    };
    struct SaveData {
        int used_slot = 0;
        std::vector<Data> datas;
        KEL_FIELDS(used_slot, datas)
    };
    struct State {
        int m_usedSlot = 1;
        std::map<int, Data> m_Datas;
        StatSums m_StatValues;
    };
    static SaveData ToRecord();
    static void FromRecord(const SaveData& _record);

    static Data Get(int _slot, int _id);
    static void Set(int _slot, int _id, Data _data);
    /// The grade is the highest whose range holds the value.
    static void GetOpt(int _slot, int _id, eStatType& _statType, int& _value, eRank& _rank);
    /// Takes the value as it was rolled. The totals follow at the next ResetStatValue.
    static void SetOpt(int _slot, int _id, eStatType _statType, int _value);
    static bool IsLock(int _slot, int _id) { return Get(_slot, _id).is_lock; }
    static void SetLock(int _slot, int _id, bool _isLock);

    static int GetUsedSlot();
    static void SetUsedSlot(int _slot);

    static void GetRandom(eRank& _rank, eStatType& _statType, int& _value);
    /// The ranks that a reroll covers: those cleared and not locked.
    static std::vector<int> GetResetableList(int _slot);
    /// The fewer bonuses a reroll covers, the dearer it is.
    static BigInteger GetResetChip(int _slot, int _cnt);

    static void ResetStatValue();
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();
};

} // namespace Kel
