/*
 * Declares a table of whole numbers keyed by eBalanceType and filled from Balance.csv. Each row is
 * read as a Book with its key as text; AddBook parses the key and stores the value in Books, where
 * GetValue finds it. The enumerators' spelling has to match the keys in the file, so the two must
 * be changed together.
 */
#pragma once

#include "game/data/Table.h"

namespace Kel {

// clang-format off
KEL_ENUM(eBalanceType, none, base_atk, base_hp, base_hp_recovery, base_critical, base_mp, base_mp_recovery,
         base_accuracy, base_dodge, stage_boss_time, offline_min_sec, offline_max_sec, player_stat_point_reset_dia,
         weapon_summon_1_dia, weapon_summon_11_dia, weapon_summon_33_dia, accessories_summon_1_dia,
         accessories_summon_11_dia, accessories_summon_33_dia, relic_summon_1_dia, relic_summon_11_dia,
         class_summon_1_dia, class_summon_11_dia, daily_free_summon_cnt, free_summon_ads_delay_sec, class_open_lv,
         class_summon_open_lv, stat_point_reset_dia, ancient_labyrinth_open_lv, monster_lair_open_lv,
         undergound_ruins_open_lv, dragon_nest_open_lv, ghost_tomb_open_lv, stone_origin_open_lv,
         potentiality_open_dragon_dust, potentiality_reset_dia, potentiality_reset_chip, promotion_opt_reset_chip,
         dungeon_ticket_max_cnt, dungeon_ticket_to_dia, rune_reset_dia, crew_opt_reset_chip, bonus_gold_daily_max_cnt,
         bonus_gold_show_delay_sec, bonus_gold_gauge_delay_sec, bonus_gold_offline_multiply_minute,
         attendance_bonus_dungeon_ticket, weapon_change_delay_sec, max_relic_to_dia, free_summon_gain_max_cnt,
         jackpot_min_dia, jackpot_max_dia, hellfire_trigger_val, max)
// clang-format on

/// The single numbers that tune the game.
class Balance : public Table<Balance> {
public:
    static constexpr std::string_view FILE_NAME = "Balance.csv";

    struct Book {
        // Kept as text, so that a row with an unknown key can still be read and then passed over.
        std::string type;
        int value = 0;
        KEL_FIELDS(type, value)
    };
    using Books = OrderedMap<eBalanceType, int>;
    // A row with an unknown key adds nothing and raises no error.
    static void AddBook(Books& _books, const Book& _book);
    // Stores nothing: it only tries to convert the key that AddBook would pass over in silence.
    static void CheckBook(const Book& _book);

    /// 0 for a key without a row.
    static int GetValue(eBalanceType _type);
};

} // namespace Kel
