#pragma once

#include "game/missions/passes/BattlePassRewardItem.h"
#include "game/missions/passes/PassLane.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// A row of the level pass or the mission pass: its threshold, the free reward, the paid ones, and a button.
class ScrollItemPass : public UIScrollItem {
public:
    void Set(PassLane _lane, int _id, bool _showLine, Action _clickBuy);
    void Refresh();
    void ClickReward();
    void ClickPassReward() { m_onClickBuy(); }

private:
    void OnLoad(const Element& _element) override;

    Child<Node> m_line{this, "Line"};
    /// The lit forms of the line and of the threshold's slot.
    Children<Node> m_reachedMarks{this, "Reached"};
    Child<Text> m_TextPt{this, "Threshold"};
    /// The free one first.
    Children<BattlePassRewardItem> m_BattlePassRewardItems{this, "Reward"};
    Children<Node> m_buttonStatus{this, "Status"};
    PassLane m_lane;
    Action m_onClickBuy;
};

} // namespace Kel
