#pragma once

#include "game/character/appearance/PortraitCard.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/panels/UIHScrollableText.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// One costume, to buy, to use for its stat, or to wear.
class ScrollItemCostume : public UIScrollItem {
public:
    /// The callback runs when the costume was put to use or worn.
    void Set(int _id, Action _onChange);
    void Refresh();
    void ClickBuy();
    void ClickEquip();
    void ClickSkin();

private:
    enum class eStatus { for_sale, owned, used };

    void OnLoad(const Element& _element) override;
    void RefreshPrice();
    void SaveChoice();

    Child<PortraitIcon> m_ImageIcon{this, "Picture"};
    Child<Text> m_TextName{this, "Name"};
    Child<UIHScrollableText> m_TextOwnDesc{this, "OwnStat/Line"};
    Child<UIHScrollableText> m_TextMountDesc{this, "MountStat/Line"};
    Children<Node> m_buttonStatus{this, "Status"};
    Child<Text> m_TextPrice{this, "Money"};
    Child<GoodsCounter> m_GoodsCounterPrice{this, "Price"};
    Child<UIButton> m_skinButton{this, "Wear"};
    Child<Node> m_GameObjectChecker{this, "Worn"};
    Action m_onChange;
};

} // namespace Kel
