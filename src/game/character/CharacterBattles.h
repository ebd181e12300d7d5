#pragma once

#include "game/data/Kinds.h"

namespace Kel {

// What the character's menus ask of the battle that runs behind them.

/// None outside the game scene.
eBattleType GetRunningBattle();
/// False, with a toast, during any battle but that of the stage or its boss.
bool RequireStageBattle();
void ToastNotInThisBattle();
/// Closes the bottom menu, and starts the battle.
void StartBattleFromMenu(eBattleType _battleType, int _lv);

} // namespace Kel
