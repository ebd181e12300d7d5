#pragma once

#include "game/summon/store/ShopBuyButton.h"

namespace Kel {

/// One of the daily gifts above the packages.
class ShopPackageFreeItem : public OBJ {
public:
    int ID = 0;

    void Set(int _id);

private:
    void OnLoad(const Element& _element) override;
    void Refresh();
    void ClickBuy();

    Child<GoodsCounter> m_Gain{this, "Gain"};
    Child<Text> m_TextRemainCount{this, "Left"};
    Child<ShopBuyButton> m_Button{this, "Buy"};
};

} // namespace Kel
