#pragma once

#include "game/core/BigInteger.h"
#include "game/data/ItemData.h"
#include "game/data/RecordMap.h"
#include "game/equipment/crew/skills/CrewSkillLevels.h"

namespace Kel {

/// The move that each familiar type casts in battle. Whether it fires is Crew::IsOpenSpecial, not the saved flag.
class CrewSpecialMove : public CrewSkillLevels<CrewSpecialMove> {
public:
    static constexpr std::string_view FILE_NAME = "CrewSpecialMove.csv";
    static constexpr std::string_view DB_TABLE_NAME = "CrewSpecialMove";

    struct Book {
        int id = 0;
        int crew_type = 0;
        int name_id = 0;
        int desc_id = 0;
        int desc_detail_id = 0;
        std::string icon_name;
        int open_weapon_type = 0;
        int max_lv = 0;
        std::string lvup_need_item_type;
        int lvup_need_item_amount = 0;
        int skill_type = 0;
        std::string range_type;
        /// The reach beyond the front of the hero.
        float range_value = 0;
        /// The nearest so many; 0 for all, and below 0 for each by chance.
        int enemy_cnt = 0;
        std::string opt_type;
        float opt_base_val = 0;
        float opt_lvup_val = 0;
        float cooltime = 0;
        KEL_FIELDS(id, crew_type, name_id, desc_id, desc_detail_id, icon_name, open_weapon_type, max_lv,
                   lvup_need_item_type, lvup_need_item_amount, skill_type, range_type, range_value, enemy_cnt, opt_type,
                   opt_base_val, opt_lvup_val, cooltime)
        eItemType needItemType = eItemType::none;
    };
    static void Derive(Book& _book);

    struct State {
        RecordMap<Data> m_Datas;
    };
    static void OnChanged();

    /// The percentage by which the move raises the hero's hit.
    static BigInteger GetValue(int _id);
    static ItemData GetLvupPrice(int _id);
    static std::string GetDesc(int _id);
    /// With the current value in green.
    static std::string GetDetailDesc(int _id);
};

} // namespace Kel
