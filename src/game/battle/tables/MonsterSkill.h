#pragma once

#include "game/data/Table.h"

namespace Kel {

KEL_ENUM(eMonsterSkillType, none, power, knockback, stun, power_x2, power_x3, invincible, acc, death, dodge, fire, max)

/// The skills that a monster can fire, by position from 1.
class MonsterSkill : public Table<MonsterSkill> {
public:
    static constexpr std::string_view FILE_NAME = "MonsterSkill.csv";

    struct Book {
        int id = 0;
        std::vector<std::string> type;
        /// Percent added to the attack.
        int inc_atk = 0;
        /// Seconds of charging.
        float cooltime = 0;
        int knockback = 0;
        int stun_time = 0;
        float invincibility_time = 0;
        float accuracy_chance = 0;
        float instance_death_chance = 0;
        float stealth_time = 0;
        KEL_FIELDS(id, type, inc_atk, cooltime, knockback, stun_time, invincibility_time, accuracy_chance,
                   instance_death_chance, stealth_time)

        std::vector<eMonsterSkillType> skillTypes;
    };
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);
};

} // namespace Kel
