#pragma once

#include "game/battle/tables/WaveBook.h"
#include "game/data/Kinds.h"
#include "game/data/Table.h"

namespace Kel {

/// The ambushes on the heroes: stages in areas of ten, some of which capture a worker for the mines.
class DungeonHeroAttack : public Table<DungeonHeroAttack> {
public:
    static constexpr std::string_view FILE_NAME = "DungeonHeroAttack.csv";
    static constexpr int AREA_OFFSET_COUNT = 10;
    /// The areas that the adventure tab has rows for.
    static constexpr int MAX_AREA_CNT = 10;

    struct Book : WaveBook {
        int id = 0;
        int area_id = 0;
        int order_id = 0;
        int area_name_id = 0;
        int area_desc_id = 0;
        int name_id = 0;
        int reward_dia = 0;
        int reward_opal = 0;
        /// The hero that a win captures, if any.
        std::string reward_slave;
        /// Shown, and without effect on the battle.
        eEquipType weapon_type = eEquipType::none;
        int weapon_inc_dmg = 0;
        int other_weapon_dec_dmg = 0;
        KEL_WAVE_FIELDS(id, area_id, order_id, area_name_id, area_desc_id, name_id, reward_dia, reward_opal,
                        reward_slave, weapon_type, weapon_inc_dmg, other_weapon_dec_dmg)
    };
    static void CheckBook(const Book& _book);

    static const Book& GetBook(int _id) { return GetNearestBook(_id); }
    static int GetMaxArea() { return GetBook(MAX_BOOK_CNT()).area_id; }
    static int GetStartStageInArea(int _area) { return (_area - 1) * AREA_OFFSET_COUNT + 1; }
    static std::string GetAreaName(int _area);
    static std::string GetAreaDesc(int _area);
    static std::string GetName(int _id);
    static std::vector<MonsterData> GetMonsterDatas(int _id) { return GetBook(_id).GetMonsterDatas(); }

    /// Starts the battle, which takes the ticket if it is won. False for a stage out of reach or without a ticket.
    static bool GameStart(int _id);
};

} // namespace Kel
