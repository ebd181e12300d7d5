#pragma once

#include "game/missions/quests/PopupMissionTabs.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// The seven-day missions: a tab for each day, and the grand prize above them. A locked day can be looked at.
class PopupDay7Mission : public PopupMissionTabs {
public:
    void Show(Action _onClose) override;
    void RefreshTabLock();
    void DayChanged();

private:
    const std::vector<int>& GetIDs(int _tab) const override;
    bool IsReadyToReward(int _tab) const override;
    void Claim(int _id) override;
    void ClaimAll(int _tab) override;

    Child<ScrollItemMission> m_ScrollItemDay7MissionAllClear{this, "AllClear"};
    Child<GoodsCounter> m_GoodsCounterRewardAllClear{this, "Prize"};
    Child<UIButtonTab> m_tabs{this, "Tabs"};
    Children<Node> m_GameObjectLocks{this, "Tabs/Lock"};
};

} // namespace Kel
