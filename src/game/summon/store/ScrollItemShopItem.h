#pragma once

#include "game/summon/store/ShopBuyButton.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// What every product in a list shows. Nothing of an earlier product stays on a row that is used again.
class ScrollItemShopItem : public UIScrollItem {
public:
    void Set(int _id, Callback<void(int)> _onBuy);

protected:
    void OnLoad(const Element& _element) override;
    virtual void Refresh();

private:
    Child<Text> m_TextTitle{this, "Name"};
    Child<Image> m_ImageIcon{this, "Picture"};
    Child<Node> m_groupTag{this, "Tag"};
    Child<Text> m_TextTag{this, "TagText"};
    Child<ShopBuyButton> m_Button{this, "Buy"};
    Child<ImageCounter> m_GainAncientCoin{this, "Coins", OPTIONAL};
    Child<Node> m_groupEfficiency{this, "Worth", OPTIONAL};
    Child<Text> m_TextEfficiency{this, "WorthText", OPTIONAL};
    Callback<void(int)> m_onBuy;
};

} // namespace Kel
