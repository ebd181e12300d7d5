/*
 * Describes a row of the promotion battle table, which adds an id and a name to the shared wave
 * fields and leaves its checking to WaveBook.
 */
#pragma once

#include "game/battle/tables/WaveBook.h"
#include "game/data/Table.h"

namespace Kel {

/// The battle that wins each rank.
class BattlePromotion : public Table<BattlePromotion> {
public:
    static constexpr std::string_view FILE_NAME = "BattlePromotion.csv";

    struct Book : WaveBook {
        int id = 0;
        int name_id = 0;
        KEL_WAVE_FIELDS(id, name_id)
    };
    static void CheckBook(const Book& _book) { _book.CheckWaves(); }

    static std::vector<MonsterData> GetMonsterDatas(int _id);
};

} // namespace Kel
