/*
 * Tells the character's menus which battle is running, refuses actions that don't fit it, and
 * starts new battles.
 */
#include "game/character/CharacterBattles.h"

#include "game/battle/Game.h"
#include "game/character/CharacterScreens.h"
#include "game/shell/menus/MenuBottom.h"

namespace Kel {

namespace {

constexpr int TEXT_NOT_IN_THIS_BATTLE = 1200021;

} // namespace

eBattleType GetRunningBattle()
{
    return Game::Instance ? Game::BattleType : eBattleType::none;
}

bool RequireStageBattle()
{
    // Relies on the order of eBattleType: whatever does not come after stage_boss passes, without
    // a toast.
    if (GetRunningBattle() <= eBattleType::stage_boss)
        return true;
    ToastNotInThisBattle();
    return false;
}

void ToastNotInThisBattle()
{
    ToastText(TEXT_NOT_IN_THIS_BATTLE);
}

void StartBattleFromMenu(eBattleType _battleType, int _lv)
{
    // The menu closes before the battle changes.
    MenuBottom::Instance->Click(-1);
    Game::Instance->StartBattle(_battleType, 1, _lv, true);
}

} // namespace Kel
