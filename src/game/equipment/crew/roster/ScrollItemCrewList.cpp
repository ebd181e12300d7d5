/*
 * Draws one order of the roster and routes a tap on a slot. Set stores the group, its ids and the
 * battle callback, then SetSlot works out whether each member is owned, next to win or out of
 * reach. Click does not test the reach again; it relies on the touch flag that SetSlot leaves.
 */
#include "game/equipment/crew/roster/ScrollItemCrewList.h"

#include "game/core/Localize.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/crew/PopupCrewInfo.h"
#include "game/equipment/crew/roster/PopupCrewBattleInfo.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

KEL_COMPONENT(ScrollItemCrewList)

namespace {

constexpr int TEXT_FIRST_ORDER = 4004;
constexpr int TEXT_EVOLUTION = 4005;
constexpr Color ACTIVATE_LINE_COLOR = Color::FromBytes(255, 165, 31);
constexpr Color DEACTIVATE_LINE_COLOR = Color::FromBytes(29, 29, 31);

} // namespace

void ScrollItemCrewList::OnLoad(const Element& _element)
{
    m_SpriteSlots = FromText<std::vector<std::string>>(_element.GetString("frames"));
    OnClickEach("Slot", {this, &ScrollItemCrewList::Click});
}

void ScrollItemCrewList::Set(int _group, std::vector<int> _ids, Action _onStartBattle)
{
    ID = _group;
    m_IDs = std::move(_ids);
    m_onStartBattle = std::move(_onStartBattle);
    // Group 1 has a title of its own; group 3 shows the evolution text with 2.
    m_TextTitle->Set(_group > 1 ? Localize::Get(TEXT_EVOLUTION, _group - 1) : Localize::Get(TEXT_FIRST_ORDER));
    for (int idx = 0; idx < m_ImageSlots.size(); ++idx)
        SetSlot(idx);
}

void ScrollItemCrewList::SetSlot(int _idx)
{
    const int id = m_IDs.at(_idx);
    const bool isOwned = CrewList::IsOpen(id);
    // The member before it in the line has the id one lower, so id 12 in group 2 comes within
    // reach once 11 is owned.
    const bool isReached = isOwned || ID == 1 || CrewList::IsOpen(id - 1);

    m_CrewIcons[_idx]->Set(id);
    m_CrewIcons[_idx]->GetNode().SetGrey(!isReached);
    m_challengeMarks[_idx]->SetActive(isReached && !isOwned);
    m_ImageLines[_idx]->GetNode().SetActive(ID > 1);
    m_ImageLines[_idx]->SetColor(isReached ? ACTIVATE_LINE_COLOR : DEACTIVATE_LINE_COLOR);
    // The flags add up to an index from 0 to 2, so the list needs three names. Owned implies
    // reached, so a sum of 1 can only mean next to win.
    m_ImageSlots[_idx]->SetSprite(m_SpriteSlots.at(isReached + isOwned));
    m_ImageSlots[_idx]->GetNode().SetTouchable(isReached);
}

void ScrollItemCrewList::Click(int _idx)
{
    const int id = m_IDs.at(_idx);
    if (CrewList::IsOpen(id))
        PopupCrewInfo::Open(CrewList::GetBook(id).crew_type, false);
    else
        Popup::Make<PopupCrewBattleInfo>().Show(id, m_onStartBattle);
}

} // namespace Kel
