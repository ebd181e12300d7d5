/*
 * Describes the weapon table, read from Weapon.csv into a map, so that GetBook takes an eEquipType
 * instead of a position.
 */
#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/Table.h"

namespace Kel {

/// How each of the five weapon types handles.
class Weapon : public Table<Weapon> {
public:
    static constexpr std::string_view FILE_NAME = "Weapon.csv";

    struct Book {
        std::string type;
        int name_id = 0;
        float atk = 0;
        float atk_spd = 0;
        float move_spd = 0;
        float atk_range = 0;
        float dash_move_threshold = 0;
        // Leaves out intAtk, which no column fills: Derive computes it from atk once the row is
        // read.
        KEL_FIELDS(type, name_id, atk, atk_spd, move_spd, atk_range, dash_move_threshold)

        BigInteger intAtk;
    };
    using Books = OrderedMap<eEquipType, Book>;
    static void Derive(Book& _book);
    static void AddBook(Books& _books, Book _book);
    static void CheckBook(const Book& _book);
};

} // namespace Kel
