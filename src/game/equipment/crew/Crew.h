#pragma once

#include "engine/core/Event.h"
#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/StatSums.h"
#include "game/data/Table.h"

namespace Kel {

/// The five familiar types, numbered like the weapons: which skills belong to each, and which member fights for it.
class Crew : public Table<Crew>, public Saved<Crew> {
public:
    static constexpr std::string_view FILE_NAME = "Crew.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Crew";
    static constexpr int TYPE_CNT = 5;
    static constexpr int MAX_PASSIVE_CNT = 3;
    static constexpr int MAX_OPT_SLOT_CNT = 7;

    struct Book {
        int id = 0;
        int skill_dmg_table_id = 0;
        int passive_table_id_1 = 0, passive_table_id_2 = 0, passive_table_id_3 = 0;
        int special_table_id = 0;
        KEL_FIELDS(id, skill_dmg_table_id, passive_table_id_1, passive_table_id_2, passive_table_id_3, special_table_id)
    };
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        int used_id = 0;
        KEL_FIELDS(id, used_id)
    };
    struct State {
        RecordMap<Data> m_Datas;
        Event<> m_Changed;
        Event<> m_Mounted;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    /// A skill has gained a level, or another member is used. Clear drops the listeners of both events.
    static Event<>& Changed();
    /// Another member is used; raised after Changed.
    static Event<>& Mounted();

    /// The type's first member until another is chosen.
    static int GetUsedID(int _type);
    static void SetUsedID(int _type, int _id);

    /// Opens what the owned members grant, and uploads the tables that changed. For the start of the game.
    static void CheckOpen();
    // Each says whether it opened something. Members after a gap in the line grant nothing.
    static bool CheckOpenSpecial(int _type);
    static bool CheckOpenPassiveSlot(int _type);
    static bool CheckOpenOptSlot(int _type);

    /// Has the level bonus of every type counted afresh.
    static void CheckLv();
    static int GetLv(int _type);
    static void GetExp(int _type, int& _curr, int& _need);

    // Slots count from 1.
    static int GetPassiveId(int _type, int _slot);
    static bool IsOpenPassive(int _type, int _slot);
    static int GetPassiveLv(int _type, int _slot);
    static void AddPassiveLv(int _type, int _slot);

    /// True once the type's first member is owned.
    static bool IsOpenSpecial(int _type);
    static int GetSpecialLv(int _type);
    static void AddSpecialLv(int _type);

    /// Level bonuses, passive skills and options.
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();
};

} // namespace Kel
