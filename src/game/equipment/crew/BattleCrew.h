/*
 * Describes a table of wave battles in which each row adds weapon limits and rewards to the waves
 * it inherits from WaveBook. The row check and the monster list both rest on that base.
 */
#pragma once

#include "game/battle/tables/MonsterData.h"
#include "game/battle/tables/WaveBook.h"
#include "game/data/Table.h"

namespace Kel {

/// The battles that win the familiars.
class BattleCrew : public Table<BattleCrew> {
public:
    static constexpr std::string_view FILE_NAME = "BattleCrew.csv";

    struct Book : WaveBook {
        int id = 0;
        int name_id = 0;
        int limit_weapon_type = 0;
        int limit_passive_weapon_type = 0;
        int reward_dia = 0;
        /// Paid in rubies.
        int reward_opal = 0;
        int reward_crew = 0;
        KEL_WAVE_FIELDS(id, name_id, limit_weapon_type, limit_passive_weapon_type, reward_dia, reward_opal, reward_crew)
    };
    using Books = OrderedMap<int, Book>;
    static void CheckBook(const Book& _book) { _book.CheckWaves(); }

    static std::vector<MonsterData> GetMonsterDatas(int _id) { return GetBook(_id).GetMonsterDatas(); }
};

} // namespace Kel
