/*
 * Keeps one card per familiar type in step with the member in use, and sends a click either to the
 * type's details or to the battle that wins its first member. While enabled it listens for changes
 * to familiars, language and battle, and each of them leads to Refresh.
 */
#include "game/equipment/crew/CrewPanel.h"

#include "game/battle/Game.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/crew/PopupCrewInfo.h"
#include "game/equipment/crew/roster/PopupCrewBattleInfo.h"
#include "game/equipment/crew/roster/PopupCrewList.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

KEL_COMPONENT(CrewPanel)

void CrewPanel::OnLoad(const Element& _element)
{
    ExpandablePanel::OnLoad(_element);
    // The buttons count from 0 and the types from 1.
    OnClickEach("Crew", {this, [this](int _idx) { ClickCrew(_idx + 1); }});
    OnClick("Roster", &CrewPanel::ClickEvolution);
}

void CrewPanel::OnCreate()
{
    Instance = this;
}

void CrewPanel::OnEnable()
{
    ExpandablePanel::OnEnable();
    Refresh();
    RefreshBattleLock();
    Crew::Changed().Add({this, &CrewPanel::Refresh});
    Localize::Changed().Add({this, &CrewPanel::Refresh});
    Game::BattleChanged().Add({this, &CrewPanel::RefreshBattleLock});
}

void CrewPanel::OnDisable()
{
    // The listeners are added again on each enable, so leaving them here would make every later
    // change refresh the cards several times.
    Crew::Changed().RemoveAll(this);
    Localize::Changed().RemoveAll(this);
    Game::BattleChanged().RemoveAll(this);
}

Node* CrewPanel::GetRectTransformButtonCrewGuide() const
{
    const eEquipType type = User::GetWeaponType(false);
    // Familiar types share the weapons' numbers, so weapon type 2 picks the button at index 1.
    return IsWeapon(type) ? m_RectTransformButtonCrews[ToInt(type) - 1].Get() : nullptr;
}

void CrewPanel::Refresh()
{
    for (int type = 1; type <= Crew::TYPE_CNT; ++type)
        m_CrewCards[type - 1]->Set(Crew::GetUsedID(type));
}

void CrewPanel::RefreshBattleLock()
{
    m_battleLock->SetActive(Game::BattleType > eBattleType::stage);
    // The battle that has just ended may have won a familiar.
    Refresh();
}

void CrewPanel::ClickCrew(int _type)
{
    // The used member is the type's first until another is chosen, so for a type with nothing
    // owned this is false. Type 3 then opens the battle for member 301.
    if (CrewList::IsOpen(Crew::GetUsedID(_type)))
        PopupCrewInfo::Open(_type, true);
    else
        Popup::Make<PopupCrewBattleInfo>().Show(CrewList::GetID(_type, 1), nullptr);
}

void CrewPanel::ClickEvolution()
{
    Popup::Make<PopupCrewList>().Show(nullptr, nullptr);
}

} // namespace Kel
