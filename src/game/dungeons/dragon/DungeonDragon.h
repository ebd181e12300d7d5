#pragma once

#include "game/data/Saved.h"
#include "game/data/Table.h"
#include "game/dungeons/LineBossBook.h"

namespace Kel {

/// The dragon nest: dust for every line broken in time, with three passive skills sealed each day.
class DungeonDragon : public Table<DungeonDragon>, public Saved<DungeonDragon> {
public:
    static constexpr std::string_view FILE_NAME = "DungeonDragon.csv";
    static constexpr std::string_view DB_TABLE_NAME = "DungeonDragon";
    static constexpr int MAX_LOCK_PASSIVE_SKILL_CNT = 3;

    struct Book : LineBossBook {
        /// Lines after the first.
        int hp_inc_max_cnt = 0;
        int dragon_dust_per_line = 0;
        KEL_WAVE_FIELDS(id, name_id, hp_inc_threshold, hp_inc_max_cnt, dragon_dust_per_line)
    };
    static void CheckBook(const Book& _book);

    struct Data {
        std::vector<int> lock_skills = std::vector<int>(MAX_LOCK_PASSIVE_SKILL_CNT);
        KEL_FIELDS(lock_skills)
    };
    using State = Data;
    static Data ToRecord();
    static void FromRecord(Data _record);

    static const Book& GetBook(int _lv) { return GetNearestBook(_lv); }
    static MonsterData GetBossMonster() { return GetBook(1).GetOnlyBoss(); }
    static void GetNextHp(BigInteger& _hp) { _hp = GetBook(1).GetNextHp(_hp); }

    /// Draws them if there are none yet.
    static std::vector<int> GetLockPassiveSkills();
    /// Draws the day's sealed skills. The caller saves.
    static void ResetDaily();
};

} // namespace Kel
