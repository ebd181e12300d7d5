#pragma once

#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

// What owning a member does. The first two only choose the wording; the others raise an option slot by a percentage.
// clang-format off
KEL_ENUM(eCrewOwnType, none, get_specialmove, option_slot_open, slot_1_stat_inc, slot_3_stat_inc, slot_5_stat_inc,
         slot_7_stat_inc, max)
// clang-format on

/// The familiars themselves. A member's id is its type times 100 plus its order in the type's line.
class CrewList : public Table<CrewList>, public Saved<CrewList> {
public:
    static constexpr std::string_view FILE_NAME = "CrewList.csv";
    static constexpr std::string_view DB_TABLE_NAME = "CrewList";
    static constexpr int TYPE_OFFSET = 100;

    struct Book {
        int id = 0;
        int name_id = 0;
        int crew_type = 0;
        std::string prefab_name;
        int open_passive_slot = 0;
        int open_opt_slot = 0;
        int battle_id = 0;
        std::string own_type;
        int own_val = 0;
        int own_desc_id = 0;
        KEL_FIELDS(id, name_id, crew_type, prefab_name, open_passive_slot, open_opt_slot, battle_id, own_type, own_val,
                   own_desc_id)
        eCrewOwnType ownType = eCrewOwnType::none;
    };
    using Books = OrderedMap<int, Book>;
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        bool is_open = false;
        KEL_FIELDS(id, is_open)
    };
    struct State {
        RecordMap<Data> m_Datas;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    static int GetID(int _type, int _order) { return _type * TYPE_OFFSET + _order; }
    static int GetOrder(int _id) { return _id % TYPE_OFFSET; }
    /// The type's line.
    static std::vector<int> GetList(int _type);
    /// The members of each order.
    static std::map<int, std::vector<int>> GetGroupList();
    static std::string GetDescOwnType(int _id);

    static bool IsOpen(int _id);
    /// Wins the member, and opens the skill and the slot that it brings. The caller saves.
    static void SetOpen(int _id);

    /// The percentage by which the owned members raise an option slot. Of several, the last in the line counts.
    static int GetIncOptSlotStatValue(int _crewType, int _slot);
    static bool IsIncOptSlot(int _crewType, int _slot);

private:
    static const Book* FindRaiser(int _crewType, int _slot);
};

} // namespace Kel
