#pragma once

#include "game/data/Kinds.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

// Readers add a weapon type, a dungeon type or a scroll id to the first option of a run, so the order is fixed.
// clang-format off
KEL_ENUM(eTreasureType, none, add_scroll_buff_use_cnt_gold, add_scroll_buff_use_cnt_exp,
         add_scroll_buff_use_cnt_growth_stone, add_exchange_cnt_soul_to_opal, add_exchange_cnt_ticket_to_opal,
         dec_weapon_change_delay, inc_passive_skill_value_atk_spd, inc_passive_skill_value_atk,
         inc_passive_skill_value_critical, add_max_lv_scythe, add_max_lv_claw, add_max_lv_hammer, add_max_lv_wing,
         add_max_lv_gun, add_max_lv_accessories, add_max_ads_show_cnt_scythe, add_max_ads_show_cnt_claw,
         add_max_ads_show_cnt_hammer, add_max_ads_show_cnt_wing, add_max_ads_show_cnt_gun,
         add_max_ads_show_cnt_accessories, add_max_ads_show_cnt_class, add_daily_play_cnt_ancient_labyrinth,
         add_daily_play_cnt_monster_lair, add_daily_play_cnt_undergound_ruins, add_daily_play_cnt_dragon_nest,
         add_daily_play_cnt_ghost_tomb, add_daily_play_cnt_stone_origin, inc_ancient_coin_shop_gain_amount,
         add_scroll_buff_duraion_growth_gold, add_scroll_buff_duraion_growth_exp,
         add_scroll_buff_duraion_growth_stone, max)
// clang-format on

/// Upgrades that are bought once. Each sets one option, which other systems read where they need it.
class Treasure : public Table<Treasure>, public Saved<Treasure> {
public:
    static constexpr std::string_view FILE_NAME = "Treasure.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Treasure";

    struct Book {
        int id = 0;
        int name_id = 0;
        int desc_id = 0;
        std::string opt_type;
        int opt_val = 0;
        std::string price_item_type;
        int price = 0;
        KEL_FIELDS(id, name_id, desc_id, opt_type, opt_val, price_item_type, price)
        eTreasureType optType = eTreasureType::none;
        eItemType priceItemType = eItemType::none;
    };
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        bool is_open = false;
        KEL_FIELDS(id, is_open)
    };
    struct State {
        RecordMap<Data> m_Datas;
        std::array<int, ToInt(eTreasureType::max) + 1> m_OptValues{};
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);
    static void Clear() { FromRecord({}); }

    /// 0 while no treasure grants the option. Of several that do, the last one counts.
    static int GetOptValue(eTreasureType _type);
    /// The same, found afresh in the records.
    static int GetRecordedOptValue(eTreasureType _type);
    static bool IsOpen(int _id);
    static void SetOpen(int _id);
    static std::string GetDesc(int _id);
    /// The option that raises what the passive skills give of a stat, if any.
    static std::optional<eTreasureType> GetPassiveBoost(eStatType _type);

private:
    /// Marks the totals that the option raises, when it changes.
    static void SetOptValue(eTreasureType _type, int _value);
};

} // namespace Kel
