#pragma once

#include "engine/records/Enum.h"

namespace Kel {

// What the unlock map gates. The dungeons, passive slots, mines and weapon summons are each reached by an offset.
// clang-format off
KEL_ENUM(eContentsType, none, shop_exchange, ancient_labyrinth, monster_lair, undergound_ruins, dragon_nest, ghost_tomb,
         stone_origin, treasure, passive_slot_1, passive_slot_2, passive_slot_3, passive_slot_4, passive_slot_5,
         training, player_class, gacha_player_class, player_promotion, player_potential, chat_class, adventure,
         gold_mine, soul_mine, dia_mine, shop_gacha_scythe, shop_gacha_claw, shop_gacha_hammer, shop_gacha_wing,
         shop_gacha_gun, rune, autoskill, quest, day7_mission, battle_pass, max)
// clang-format on

/// The kinds of condition on a content, in the order in which they are tested.
KEL_ENUM(eContentsOpenType, none, lv, stage, weapon, guide, max)

} // namespace Kel
