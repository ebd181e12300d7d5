#pragma once

#include "game/core/BigInteger.h"
#include "game/data/ItemData.h"
#include "game/data/RecordMap.h"
#include "game/data/StatSums.h"
#include "game/equipment/crew/skills/CrewSkillLevels.h"

namespace Kel {

/// The three passive skills of each familiar type. An open one adds to a stat.
class CrewPassiveSkill : public CrewSkillLevels<CrewPassiveSkill> {
public:
    static constexpr std::string_view FILE_NAME = "CrewPassiveSkill.csv";
    static constexpr std::string_view DB_TABLE_NAME = "CrewPassiveSkill";

    struct Book {
        int id = 0;
        int crew_type = 0;
        int name_id = 0;
        std::string icon_name;
        int max_lv = 0;
        std::string stat_type;
        float stat_base_val = 0;
        float stat_lvup_val = 0;
        std::string lvup_need_item_type_1;
        int lvup_need_item_amount_1 = 0;
        std::string lvup_need_item_type_2;
        int lvup_need_item_amount_2 = 0;
        KEL_FIELDS(id, crew_type, name_id, icon_name, max_lv, stat_type, stat_base_val, stat_lvup_val,
                   lvup_need_item_type_1, lvup_need_item_amount_1, lvup_need_item_type_2, lvup_need_item_amount_2)
        eStatType statType = eStatType::none;
        eItemType needItemType1 = eItemType::none;
        eItemType needItemType2 = eItemType::none;
    };
    static void Derive(Book& _book);

    struct State {
        RecordMap<Data> m_Datas;
        StatSums m_StatValues;
    };
    static void OnChanged();

    static BigInteger GetValue(int _id);
    static std::string GetDesc(int _id);
    static std::array<ItemData, 2> GetLvupPrice(int _id);
    /// Pays both costs of the next level, or neither. The caller saves.
    static bool PayLvup(int _id);
    static BigInteger GetStatValue(eStatType _statType);
    /// Those shares added up afresh from the records, which the cached ones must always equal.
    static StatTally SumRecords();
};

} // namespace Kel
