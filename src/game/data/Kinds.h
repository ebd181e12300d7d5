#pragma once

#include "engine/records/Enum.h"

#include <array>

namespace Kel {

// The enumerations that all systems share. Their names and numbers stand in tables and saves.

// clang-format off
KEL_ENUM(eItemType, none, ancient_coin, dungeon_ticket, ruby, dia, gold, exp, stat_point, growth_stone, scythe_soul,
         claw_soul, hammer_soul, wing_soul, gun_soul, chip, dragon_dust, all_weapon_soul, equip, relic, treasure_box,
         rune, player_class, cash_dia, cash_ruby, max)

/// The five weapons also name the familiar types, souls, skills and masteries.
KEL_ENUM(eEquipType, none, scythe, claw, hammer, wing, gun, acc, max)

KEL_ENUM(eRank, none, normal, superior, rare, hero, legendary, mythic, ultimate, max)

KEL_ENUM(eBattleType, none, stage, stage_boss, promotion, training, crew, ancient_labyrinth, monster_lair,
         undergound_ruins, dragon_nest, ghost_tomb, stone_origin, hero_attack, monarch_memory, scythe_memory,
         claw_memory, hammer_memory, wing_memory, gun_memory, intro, max)

/// The result of a hit; none is a miss.
KEL_ENUM(eDmgType, none, normal, critical, deadly_strike, max)

/// Formulas add a weapon type or a skill slot to a key, so the order is fixed.
KEL_ENUM(eStatType, none, atk, inc_atk, hp, inc_hp, hp_recovery, inc_hp_recovery, critical_chance, critical, mp, inc_mp,
         mp_recovery, inc_mp_recovery, accuracy, inc_accuracy, dodge, inc_dodge, inc_gold, inc_gold_monster,
         inc_gold_stage, inc_gold_ancient_labyrinth, inc_exp, inc_exp_stage, inc_exp_monster_lair, deadly_strike,
         deadly_strike_chance, inc_promotion_atk, inc_promotion_hp, inc_atk_spd, inc_atk_spd_scythe, inc_atk_spd_claw,
         inc_atk_spd_hammer, inc_atk_spd_wing, inc_atk_spd_gun, inc_move_spd, inc_move_spd_scythe, inc_move_spd_claw,
         inc_move_spd_hammer, inc_move_spd_wing, inc_move_spd_gun, inc_dmg, inc_dmg_boss, inc_dmg_scythe, inc_dmg_claw,
         inc_dmg_hammer, inc_dmg_wing, inc_dmg_gun, inc_skill_dmg, inc_skill_dmg_scythe, inc_skill_dmg_claw,
         inc_skill_dmg_hammer, inc_skill_dmg_wing, inc_skill_dmg_gun, inc_skill_dmg_crew_scythe,
         inc_skill_dmg_crew_claw, inc_skill_dmg_crew_hammer, inc_skill_dmg_crew_wing, inc_skill_dmg_crew_gun,
         inc_all_active_skill_dmg, inc_all_active_skill_1_dmg, inc_all_active_skill_2_dmg, inc_all_active_skill_3_dmg,
         inc_all_active_skill_4_dmg, inc_all_active_skill_5_dmg, inc_all_active_skill_6_dmg, dec_skill_cooltime,
         dec_mon_hp, dec_mon_accuracy, dec_mon_dodge, dmg_return, dmg_reduce, inc_growth_stone, inc_weapon_soul,
         inc_gold_mining, inc_weapon_soul_mining, inc_dia_opal_mining, stun_chance, airborne_chance, inc_add_hp, max)
// clang-format on

inline constexpr std::array WEAPON_TYPES{eEquipType::scythe, eEquipType::claw, eEquipType::hammer, eEquipType::wing,
                                         eEquipType::gun};

constexpr bool IsWeapon(eEquipType _type)
{
    return _type >= eEquipType::scythe && _type <= eEquipType::gun;
}

constexpr eItemType SoulOf(eEquipType _weaponType)
{
    return Offset(eItemType::growth_stone, ToInt(_weaponType));
}

} // namespace Kel
