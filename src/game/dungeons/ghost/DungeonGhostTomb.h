#pragma once

#include "game/data/Table.h"
#include "game/dungeons/LineBossBook.h"

namespace Kel {

/// The ghost tomb: an endless boss whose attack keeps growing. Every broken line winds the clock back.
class DungeonGhostTomb : public Table<DungeonGhostTomb> {
public:
    static constexpr std::string_view FILE_NAME = "DungeonGhostTomb.csv";

    struct Book : LineBossBook {
        float atk_inc_delay_sec = 0;
        float atk_inc_threshold = 0;
        int growth_stone_per_line = 0;
        KEL_WAVE_FIELDS(id, name_id, hp_inc_threshold, atk_inc_delay_sec, atk_inc_threshold, growth_stone_per_line)
    };
    static void CheckBook(const Book& _book);

    static const Book& GetBook(int _lv) { return GetNearestBook(_lv); }
    static MonsterData GetBossMonster() { return GetBook(1).GetOnlyBoss(); }
    static void GetNextHp(BigInteger& _hp) { _hp = GetBook(1).GetNextHp(_hp); }
    /// To the power of e that is nearest to the attack to the power 1.2. An attack below 1 stays.
    static void GetNextAtk(BigInteger& _atk);
};

} // namespace Kel
