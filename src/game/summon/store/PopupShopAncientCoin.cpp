/*
 * Shows what a shop product gives and costs, and leaves it to Shop::CheckBuy whether the purchase
 * goes through.
 */
#include "game/summon/store/PopupShopAncientCoin.h"

#include "game/character/appearance/PhotoFrame.h"
#include "game/summon/store/Shop.h"

namespace Kel {

KEL_COMPONENT(PopupShopAncientCoin)

void PopupShopAncientCoin::Show(int _shopId, Action _onRefresh)
{
    Popup::Show(true, nullptr);
    ShopID = _shopId;
    m_onRefresh = std::move(_onRefresh);

    const ItemData gain = Shop::GetRewardItem(_shopId).at(0);
    const ItemData price = Shop::GetPrice(_shopId);
    m_GoodsCounterGain->Set(gain.type, gain.amount);
    m_GoodsCounterPrice->Set(price.type, price.amount);
}

void PopupShopAncientCoin::ClickNext()
{
    // The photo frame condition is counted even if the popup is gone when the callback runs; the
    // reference then tests false, and only confirming is skipped.
    Shop::CheckBuy(ShopID, [popup = Ref(this)] {
        PhotoFrame::AddOpenCondition(ePhotoFrameOpenType::ancient_coin_used);
        PhotoFrame::Save(true);
        if (popup)
            popup->Confirm(popup->m_onRefresh);
    });
}

} // namespace Kel
