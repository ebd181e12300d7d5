/*
 * Lists one row per group and passes a battle start from a row on to the opener before it hides
 * itself.
 */
#include "game/equipment/crew/roster/PopupCrewList.h"

#include "game/equipment/crew/CrewList.h"

namespace Kel {

KEL_COMPONENT(PopupCrewList)

void PopupCrewList::Show(Action _onBattleStart, Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    m_onBattleStart = std::move(_onBattleStart);
    m_UIVScroll->Set<ScrollItemCrewList>(std::ssize(CrewList::GetGroupList()), {this, &PopupCrewList::SetRow});
}

void PopupCrewList::SetRow(ScrollItemCrewList& _row)
{
    // Rows count from 0 and groups from 1, so row 0 shows group 1.
    const int order = _row.IDX + 1;
    _row.Set(order, CrewList::GetGroupList().at(order), {this, &PopupCrewList::OnStartBattle});
}

void PopupCrewList::OnStartBattle()
{
    m_onBattleStart();
    Hide();
}

} // namespace Kel
