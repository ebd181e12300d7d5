#pragma once

#include "game/data/Table.h"

namespace Kel {

/// The battles that win the familiars.
class BattleCrew : public Table<BattleCrew> {
public:
    static constexpr std::string_view FILE_NAME = "BattleCrew.csv";

    struct Book {
        int id = 0;
        int name_id = 0;
        std::string battle_type;
        float battle_time = 0;
        std::string monster_type;
        int monster_cnt = 0;
        int monster_cnt_per_wave = 0;
        std::string atk;
        std::string hp;
        std::string atk_delay;
        std::string atk_cnt;
        double accuracy = 0;
        double dodge = 0;
        int skill_id = 0;
        int skill_cool = 0;
        int limit_weapon_type = 0;
        int limit_passive_weapon_type = 0;
        int reward_dia = 0;
        /// Paid in rubies.
        int reward_opal = 0;
        int reward_crew = 0;
        KEL_FIELDS(id, name_id, battle_type, battle_time, monster_type, monster_cnt, monster_cnt_per_wave, atk, hp,
                   atk_delay, atk_cnt, accuracy, dodge, skill_id, skill_cool, limit_weapon_type,
                   limit_passive_weapon_type, reward_dia, reward_opal, reward_crew)
    };
    using Books = OrderedMap<int, Book>;
    static void AddBook(Books& _books, const Book& _book) { _books.Add(_book.id, _book); }

    // pending: static std::vector<MonsterData> GetMonsterDatas(int _id);
};

} // namespace Kel
