/*
 * Shows the familiar to be won, the weapon its battle calls for and the rewards, then starts that
 * battle. Show stores the id and the callback for ClickNext. ClickNext reads the table again by
 * that id and goes on only if the player's weapon matches.
 */
#include "game/equipment/crew/roster/PopupCrewBattleInfo.h"

#include "game/battle/Game.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/equipment/crew/BattleCrew.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/gear/Equip.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(PopupCrewBattleInfo)

namespace {

constexpr int TEXT_WRONG_WEAPON = 4023;

} // namespace

void PopupCrewBattleInfo::Show(int _id, Action _onBattle)
{
    Popup::Show(true, nullptr);
    ID = _id;
    m_onBattle = std::move(_onBattle);

    const CrewList::Book& book = CrewList::GetBook(_id);
    // A familiar type and its weapon share one number, so a cast is enough.
    const auto weapon = static_cast<eEquipType>(book.crew_type);
    m_WeaponTypeIcon->Set(weapon);
    m_TextWeaponType->Set(Equip::GetTypeName(weapon));
    m_CrewIcon->Set(_id);
    m_TextName->SetTextId(book.name_id);

    const BattleCrew::Book& battle = BattleCrew::GetBook(book.battle_id);
    m_GoodsCounterDia->Set(eItemType::dia, battle.reward_dia);
    m_GoodsCounterRuby->Set(eItemType::ruby, battle.reward_opal);
}

void PopupCrewBattleInfo::ClickNext()
{
    const CrewList::Book& book = CrewList::GetBook(ID);
    const auto weapon = static_cast<eEquipType>(book.crew_type);
    if (User::GetWeaponType(true) != weapon) {
        Toast::Instance().Show(Localize::Get(TEXT_WRONG_WEAPON));
        return;
    }
    Confirm(m_onBattle);
    // Set before StartBattle, so that the limit is in place when the battle begins.
    Game::LimitWeaponType = weapon;
    Game::Instance->StartBattle(eBattleType::crew, 1, book.battle_id, true);
}

} // namespace Kel
