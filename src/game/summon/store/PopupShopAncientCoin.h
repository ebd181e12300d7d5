#pragma once

#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// Asks before ancient coins are spent. It stays open when the purchase is refused.
class PopupShopAncientCoin : public Popup {
public:
    int ShopID = 0;

    void Show(int _shopId, Action _onRefresh);
    void ClickNext() override;

private:
    Child<GoodsCounter> m_GoodsCounterGain{this, "Gain"};
    Child<GoodsCounter> m_GoodsCounterPrice{this, "Price"};
    Action m_onRefresh;
};

} // namespace Kel
