#pragma once

#include "engine/ui/Button.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// One exchange, with what the player holds of its price and how many are left.
class PopupShopExchange : public Popup {
public:
    int ShopID = 0;

    /// The position among the exchange products.
    void Show(int _idx);
    void ClickNext() override;

private:
    void Refresh();
    void RefreshSouls(const ItemData& _price, const ItemData& _gain);
    /// Every soul counts on its own for the exchange of all souls.
    static bool CanPay(const ItemData& _price);

    Child<Text> m_TextTitle{this, "Title"};
    Child<Node> m_soulGroup{this, "Souls"};
    Children<Text> m_TextSoulCnts{this, "Stock"};
    Children<Node> m_enoughMarks{this, "Enough"};
    Child<Text> m_TextSoulToOpal{this, "Terms"};
    Child<Node> m_ticketGroup{this, "Tickets"};
    Child<GoodsCounter> m_Price{this, "Price"};
    Child<GoodsCounter> m_Gain{this, "Gain"};
    Child<Text> m_TextExchangeCnt{this, "Left"};
    Child<Button> m_ButtonExchange{this, "Exchange"};
};

} // namespace Kel
