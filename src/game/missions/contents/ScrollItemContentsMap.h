#pragma once

#include "game/missions/contents/eContentsType.h"
#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// A content on the unlock map: locked, then claimable, then received.
class ScrollItemContentsMap : public UIScrollItem {
public:
    void Set(eContentsType _contentsType);
    void Refresh();
    /// The lines that join the cell to its neighbours.
    void ShowLine(bool _right, bool _bottom);
    void ClickReceive();

private:
    void OnLoad(const Element& _element) override;

    Child<Text> m_TextTitle{this, "Name"};
    Child<Text> m_TextCondition{this, "Condition"};
    Child<GoodsCounter> m_GoodsCounterReward{this, "Reward"};
    /// The claim button and the received mark.
    Children<Node> m_buttonStatus{this, "Status"};
    Child<Node> m_lock{this, "Lock"};
    Child<Node> m_lineRight{this, "LineRight"};
    Child<Node> m_lineBottom{this, "LineBottom"};
    eContentsType m_eContentsType = eContentsType::none;
};

} // namespace Kel
