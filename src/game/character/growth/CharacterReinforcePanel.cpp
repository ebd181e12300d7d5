/*
 * Lists the abilities and lets the player choose how many levels a press buys. The choice lives in
 * PlayerAbility, not in the panel, so a change is stored there and the rows are then redrawn.
 */
#include "game/character/growth/CharacterReinforcePanel.h"

#include "game/character/growth/PlayerAbility.h"
#include "game/character/growth/ScrollItemCharacterReinforce.h"
#include "game/core/Localize.h"

namespace Kel {

KEL_COMPONENT(CharacterReinforcePanel)

using Row = ScrollItemCharacterReinforce;

void CharacterReinforcePanel::OnCreate()
{
    // The stored step may lie outside the tabs that exist, so it is held to the first or last one.
    m_UIButtonTabLvupStep->Set(std::clamp(PlayerAbility::GetLvupStep(), 0, m_UIButtonTabLvupStep->GetCount() - 1));
    m_UIButtonTabLvupStep->SetOnClick({this, &CharacterReinforcePanel::ClickStep});
    m_UIVScrollFixed->Set<Row>(PlayerAbility::MAX_BOOK_CNT(),
                               {this, [this](Row& _row) {
                                    // The row gets its id, counted from 1, and a callback that
                                    // redraws the row of a given id.
                                    _row.Set(_row.IDX + 1, {this, &CharacterReinforcePanel::RefreshItem});
                                }});
}

void CharacterReinforcePanel::OnEnable()
{
    RefreshItems();
    Localize::Changed().Add({this, &CharacterReinforcePanel::RefreshItems});
}

void CharacterReinforcePanel::OnDisable()
{
    Localize::Changed().RemoveAll(this);
}

void CharacterReinforcePanel::ClickStep(int _step)
{
    PlayerAbility::SetLvupStep(_step);
    RefreshItems();
}

Node* CharacterReinforcePanel::GetRectTransformButtonLvup(int _idx) const
{
    // Takes a row index from 0, unlike RefreshItem, which takes an id from 1.
    return m_UIVScrollFixed->GetItems<Row>().at(_idx)->RectTransformButtonLvup;
}

void CharacterReinforcePanel::ResetContentsPos()
{
    // Movement stops first, or a scroll still under way could carry the list off from the top.
    m_UIVScrollFixed->StopMovement();
    m_UIVScrollFixed->SetContentPos(0);
}

void CharacterReinforcePanel::RefreshItems()
{
    for (Row* row : m_UIVScrollFixed->GetItems<Row>())
        row->Refresh();
}

void CharacterReinforcePanel::RefreshItem(int _id)
{
    m_UIVScrollFixed->GetItems<Row>().at(_id - 1)->Refresh();
}

} // namespace Kel
