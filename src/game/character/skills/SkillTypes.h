#pragma once

#include "engine/records/Enum.h"

namespace Kel {

// The names stand in the skill table.

KEL_ENUM(eSkillType, none, active, passive, max)
KEL_ENUM(eSkillRangeType, none, area, single, special, max)
KEL_ENUM(eSkillTargetType, none, player, monster, max)

// clang-format off

/// What a skill does. Those up to inc_dmg raise the stat of the same name.
KEL_ENUM(eSkillOptType, none, atk, inc_atk, hp, inc_hp, inc_add_hp, hp_recovery, inc_hp_recovery, critical_chance,
         critical, mp, inc_mp, mp_recovery, inc_mp_recovery, accuracy, dodge, inc_gold, inc_exp, deadly_strike,
         deadly_strike_chance, inc_gold_monster, inc_atk_spd, inc_promotion_atk, inc_promotion_hp, dmg_return,
         dmg_reduce, inc_move_spd, inc_skill_dmg, dec_skill_cooltime, dec_mon_hp, dec_mon_accuracy, dec_mon_dodge,
         inc_dmg, damage, shadow, revive, no_dmg, mon_atk_stop, time_stop, atk_become_critical, add_hp, add_mp,
         stun_chance, airborne_chance, poison, max)

/// What sets a skill off.
KEL_ENUM(eSkillConditionType, none, dec_hp_per, die, hit_by_monster, swap_weapon, stun_monster, miss_or_dodge,
         poison_monster, atk_stop_monster, hit_by_boss, each_equipped_weapon, set_hp, hp_fix, airborne_monster, max)

// clang-format on

} // namespace Kel
