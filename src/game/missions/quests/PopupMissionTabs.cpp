/*
 * Runs a popup with one mission list per tab, while the subclass supplies the ids, the readiness
 * and the claims. Selecting a tab rebuilds its list and the claim-all cover, and the red dots
 * follow the event given to ShowTabs.
 */
#include "game/missions/quests/PopupMissionTabs.h"

namespace Kel {

void PopupMissionTabs::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("ClaimAll", &PopupMissionTabs::ClickReceiveAll);
}

void PopupMissionTabs::ShowTabs(Event<>& _rewardStatusChanged)
{
    m_UIButtonTab->Set(0, {this, &PopupMissionTabs::InitScrollView});
    _rewardStatusChanged.Add({this, &PopupMissionTabs::RefreshTabNew});
    RefreshTabNew();
}

void PopupMissionTabs::InitScrollView(int _idx)
{
    m_UIVScrolls[_idx]->Set<ScrollItemMission>(static_cast<int>(GetIDs(_idx).size()),
                                               {this, [this, _idx](ScrollItemMission& _row) { SetRow(_row, _idx); }});
    RefreshButtonReceiveAll();
}

void PopupMissionTabs::SetRow(ScrollItemMission& _row, int _tab)
{
    _row.Set(GetIDs(_tab).at(_row.IDX), {this, &PopupMissionTabs::ClickReceive});
}

void PopupMissionTabs::RefreshTabNew()
{
    for (int tab = 0; tab < m_UIVScrolls.size(); ++tab)
        m_GameObjectNews[tab]->SetActive(IsReadyToReward(tab));
}

void PopupMissionTabs::RefreshButtonReceiveAll()
{
    m_GameObjectReceiveAllLock->SetActive(!IsReadyToReward(m_UIButtonTab->IDX));
}

void PopupMissionTabs::ClickReceive(ScrollItemMission& _row)
{
    Claim(_row.ID);
    // Only this row and the cover are redrawn here. The dots change when the claim raises the
    // event that ShowTabs subscribed to.
    _row.Refresh();
    RefreshButtonReceiveAll();
}

void PopupMissionTabs::ClickReceiveAll()
{
    ClaimAll(m_UIButtonTab->IDX);
    // Claiming all can change many rows, so the list is filled again, which also updates the
    // cover.
    InitScrollView(m_UIButtonTab->IDX);
}

} // namespace Kel
