#pragma once

#include "game/equipment/gear/EquipCard.h"
#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// A set's five items, its bonus, and the button that claims it.
class ScrollItemEquipSet : public UIScrollItem {
public:
    void Set(int _id);

private:
    void OnLoad(const Element& _element) override;
    void Refresh();
    void ClickReward();

    Children<EquipCard> m_EquipCards{this, "Card"};
    Child<Text> m_TextDesc{this, "Bonus"};
    Child<GoodsCounter> m_GoodsCounter{this, "Reward"};
    Child<Node> m_incomplete{this, "Incomplete"};
    Child<Node> m_claim{this, "Claim"};
    Child<Node> m_claimed{this, "Claimed"};
};

} // namespace Kel
