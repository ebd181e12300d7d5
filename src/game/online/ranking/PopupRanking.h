#pragma once

#include "game/online/ranking/ScrollItemRanking.h"
#include "game/online/ranking/UIRankingPlayerCharacterObj.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The stage, level and ghost tomb rankings: a podium, the top list and the player's own row.
class PopupRanking : public Popup {
public:
    /// Downloads the rankings behind the busy indicator, then opens.
    static void CheckShow();

    void Show() override;
    void InitScrollView(int _idx);
    void ClickRewardInfo();
    void ClickTraining();

private:
    void OnLoad(const Element& _element) override;

    Children<UIRankingPlayerCharacterObj> m_UIRankingPlayerCharacterObjTop3{this, "Winner"};
    /// Shown for the ghost tomb alone.
    Child<Node> m_RewardBox{this, "Rewards"};
    Child<UIButtonTab> m_UIButtonTab{this, "Tabs"};
    Children<UIVScroll> m_UIVScrolls{this, "Page"};
    Child<ScrollItemRankingMy> m_ScrollItemRankingMine{this, "Mine"};
};

} // namespace Kel
