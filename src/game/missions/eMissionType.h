#pragma once

#include "engine/records/Enum.h"

namespace Kel {

// What the player can do that a guide step, a quest or a seven-day mission counts. Tables name them letter for letter.
// clang-format off
KEL_ENUM(eMissionType, none, atk_lv_reached, hp_lv_reached, hp_recovery_lv_reached, critical_lv_reached, stage_reached,
         player_lv_reached, use_active_skill, use_auto_skill, weapon_summon, accessories_summon, weapon_merge,
         accessories_merge, weapon_lvup, accessories_lvup, get_passive_skill, passive_skill_mounted, stage_boss_clear,
         use_stat_point, player_promotion, player_promotion_opt_activate, show_ads, daily_quest_clear,
         passive_skill_tray_changed, play_training, training_ranking_show, training_ranking_registry, skill_lvup,
         skill_slot_open_cnt, relic_summon, relic_lvup, get_familiar, familiar_passive_skill_lvup, familiar_rankup,
         familiar_bonus_opt_activate, get_slave, slave_mining, player_class_summon, enter_ancient_labyrinth,
         play_ancient_labyrinth, player_class_merge, get_attendance_reward, get_battle_pass_reward, use_power_save_mode,
         daily_quest_all_clear, repeat_quest_clear, achievement_quest_clear, click_gold_earning_ads_event,
         weapon_change, enter_monster_lair, play_monster_lair, set_skill_tray_dungeon, get_player_class_monster_lair,
         enter_underground_ruins, play_undergound_ruins, equip_summon_undergound_ruins, use_summon_boost_func,
         enter_dragon_nest, use_player_potential, reset_player_potential, accessories_summon_lv_reached,
         exchage_soul_to_opal, exchage_ticket_to_opal, enter_ghost_tomb, play_ghost_tomb, ghost_tomb_ranking_show,
         enter_stone_origin, atk_stone_origin_activate, hp_stone_origin_activate, critical_stone_origin_activate,
         play_sec, stage_clear, kill_monster, atk_lvup, hp_lvup, hp_recovery_lvup, player_lvup, equip_lvup,
         relic_lvup_try, skill_rankup, familiar_special_move_lvup, weapon_mastery_lvup, buy_treasure, use_shop_exchange,
         get_contents_map_reward, player_promotion_try, scroll_buff_show_ads, growth_STR_lvup, growth_ACC_lvup,
         critical_lvup, critical_chance_lvup, active_skill_lvup, play_monster_attack, monster_attack_clear,
         growth_HP_lvup, growth_VIT_lvup, weapon_mastery_lv_reached, ancient_labyrinth_clear, get_rare_equip,
         get_epic_equip, get_legend_equip, equip_summon_lv_reached, day1_mission_all_clear, day2_mission_all_clear,
         day3_mission_all_clear, day4_mission_all_clear, day5_mission_all_clear, day6_mission_all_clear,
         day7_mission_all_clear, mission_all_clear, weapon_mounted, accessories_mounted, max)
// clang-format on

} // namespace Kel
