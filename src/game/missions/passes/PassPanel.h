#pragma once

#include "engine/ui/Text.h"
#include "game/missions/passes/PassLane.h"
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

/// What the pages of the two passes share: the rows of a lane, its purchase button and its receive-all cover.
class PassPanel : public OBJ {
public:
    void ClickBuy();
    void ClickReceiveAll();
    void RefreshReceiveAll();

protected:
    void OnLoad(const Element& _element) override;
    /// Lists the lane and scrolls to its first unclaimed row.
    void ShowLane(PassLane _lane);
    /// Shows the player's level or points before the text of that id.
    void ShowStanding(int64_t _value, int _unitText);

private:
    void ScrollToUnclaimed();

    Child<Text> m_TextPassPrice{this, "Price"};
    /// Before and after the purchase.
    Children<Node> m_passButtonStatus{this, "LaneStatus"};
    Child<Text> m_TextStanding{this, "Standing"};
    Child<UIVScroll> m_UIVScroll{this, "List"};
    Child<Node> m_GameObjectReceiveAllLock{this, "ClaimAllCover"};
    PassLane m_lane;
};

} // namespace Kel
