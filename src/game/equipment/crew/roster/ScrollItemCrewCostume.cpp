/*
 * Fills one row for a member and shows exactly one of three states: not owned, owned with a mount
 * button, or in use.
 */
#include "game/equipment/crew/roster/ScrollItemCrewCostume.h"

#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/CrewList.h"

namespace Kel {

KEL_COMPONENT(ScrollItemCrewCostume)

void ScrollItemCrewCostume::OnLoad(const Element&)
{
    OnClick("Mount", &ScrollItemCrewCostume::ClickMount);
}

void ScrollItemCrewCostume::Set(int _id, Callback<void(int)> _onMount)
{
    ID = _id;
    m_onMount = std::move(_onMount);
    const CrewList::Book& book = CrewList::GetBook(_id);
    m_CrewIcon->Set(_id);
    m_TextName->SetTextId(book.name_id);
    m_TextDesc->SetText(CrewList::GetDescOwnType(_id));
    m_TextDesc->Refresh();

    const bool isOwned = CrewList::IsOpen(_id);
    // Ownership is tested too, so an id that is stored as used but not owned shows only as not
    // owned.
    const bool isUsed = isOwned && _id == Crew::GetUsedID(book.crew_type);
    m_notOwned->SetActive(!isOwned);
    m_buttonMount->SetActive(isOwned && !isUsed);
    m_used->SetActive(isUsed);
}

} // namespace Kel
