#pragma once

#include "game/missions/quests/ScrollItemMission.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// What the quest screen and the seven-day screen share: a list of missions and a red dot for each tab, and a
/// claim-all button that is covered while the tab has nothing to claim.
class PopupMissionTabs : public Popup {
public:
    /// Fills the list of a tab.
    void InitScrollView(int _idx);
    void RefreshTabNew();
    void RefreshButtonReceiveAll();
    void ClickReceive(ScrollItemMission& _row);
    void ClickReceiveAll();

protected:
    void OnLoad(const Element& _element) override;
    /// Selects the first tab, and keeps the red dots up to date by the event.
    void ShowTabs(Event<>& _rewardStatusChanged);

private:
    virtual const std::vector<int>& GetIDs(int _tab) const = 0;
    virtual bool IsReadyToReward(int _tab) const = 0;
    /// Both grant what is ready, and do nothing otherwise.
    virtual void Claim(int _id) = 0;
    virtual void ClaimAll(int _tab) = 0;

    void SetRow(ScrollItemMission& _row, int _tab);

    Child<UIButtonTab> m_UIButtonTab{this, "Tabs"};
    Children<Node> m_GameObjectNews{this, "Tabs/Dot"};
    Children<UIVScroll> m_UIVScrolls{this, "Page"};
    Child<Node> m_GameObjectReceiveAllLock{this, "ClaimAllCover"};
};

} // namespace Kel
