#pragma once

#include "game/data/Table.h"
#include "game/missions/eMissionType.h"

namespace Kel {

/// The hub to which every system reports what the player did. It hands each report to the guide, the quests and the
/// seven-day missions, in that order, and keeps no progress itself. Reports may nest.
///
/// A type is a counter, or a set type, whose progress is a live value such as a level.
class Mission : public Table<Mission> {
public:
    static constexpr std::string_view FILE_NAME = "Mission.csv";

    struct Book {
        std::string type;
        std::string name_ko;
        int is_set_type = 0;
        int desc_id = 0;
        KEL_FIELDS(type, name_ko, is_set_type, desc_id)
    };
    using Books = OrderedMap<eMissionType, Book>;
    static void AddBook(Books& _books, Book _book);
    static void CheckBook(const Book& _book);

    /// While set, reports are dropped.
    static inline bool IsLock = false;

    static std::string GetDesc(eMissionType _type);
    static bool IsSetType(eMissionType _type);
    /// The live value; 0 for a counter.
    static int64_t GetProgressSetType(eMissionType _type);

    /// The type decides what both do: a counter grows by the number, a set type takes its live value and ignores it.
    static void AddProgress(eMissionType _type, int64_t _amount);
    static void SetProgress(eMissionType _type, int64_t _value) { AddProgress(_type, _value); }

    /// Saves those of the three that have changed.
    static void Save(bool _upload);
};

} // namespace Kel
