#pragma once

#include "game/character/StatOptionBook.h"
#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// The seven option slots of each familiar type. An open slot holds one random stat bonus, rerolled for chips.
class CrewOpt : public Table<CrewOpt>, public Saved<CrewOpt> {
public:
    static constexpr std::string_view FILE_NAME = "CrewOpt.csv";
    static constexpr std::string_view DB_TABLE_NAME = "CrewOpt";
    static constexpr int MAX_RANK = StatOptionBook::GRADE_CNT;

    using Book = StatOptionBook;
    static void Derive(Book& _book) { StatOptionBook::Derive(_book); }
    static void CheckBook(const Book& _book) { StatOptionBook::Check(_book); }

    struct Data {
        /// The familiar type times 100 plus the slot.
        int id = 0;
        bool is_open = false;
        bool is_lock = false;
        eStatType type = eStatType::none;
        int value = 0;
        KEL_FIELDS(id, is_open, is_lock, type, value)
    };
    struct State {
        RecordMap<Data> m_Datas;
        StatSums m_StatValues;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    struct Option {
        eStatType statType = eStatType::none;
        int value = 0;
        int rank = 1;
    };

    static Data Get(int _crewType, int _slot);
    static bool IsOpen(int _crewType, int _slot) { return Get(_crewType, _slot).is_open; }
    static void SetOpen(int _crewType, int _slot);
    static bool IsLock(int _crewType, int _slot) { return Get(_crewType, _slot).is_lock; }
    static void SetLock(int _crewType, int _slot, bool _isLock);

    /// The value is a stat value. The rank is not stored: it is the highest whose range holds the value.
    static Option GetOpt(int _crewType, int _slot);
    /// Both work in whole stat units. The sums follow only with ResetStatValue.
    static Option GetRandom();
    static void SetOpt(int _crewType, int _slot, eStatType _statType, int _value);

    /// The slots that are open and not locked.
    static std::vector<int> GetResetableList(int _crewType);
    /// The chips for one reroll of that many slots; the fewer, the dearer.
    static int GetResetChip(int _cnt);

    static void ResetStatValue();
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();

private:
    static Data& Edit(int _crewType, int _slot);
};

} // namespace Kel
