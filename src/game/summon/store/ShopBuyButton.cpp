/*
 * Shows one product's state on its button, choosing between a price in goods, a price in money,
 * "free" and "sold out". Nothing is watched, so Set has to be called again after a purchase.
 */
#include "game/summon/store/ShopBuyButton.h"

#include "game/summon/store/Iap.h"
#include "game/summon/store/Shop.h"

namespace Kel {

KEL_COMPONENT(ShopBuyButton)

namespace {

constexpr int TEXT_FREE = 1200127;
constexpr int TEXT_SOLD_OUT = 2700013;

} // namespace

void ShopBuyButton::Set(int _id)
{
    const Shop::Book& book = Shop::GetBook(_id);
    const bool isOnSale = Shop::IsEnableBuy(_id);
    // False for a product that is not on sale, so that its goods price gives way to the sold-out
    // text.
    const bool costsGoods = isOnSale && book.priceItemType != eItemType::none;
    m_Button->SetStyle(book.priceType == eShopPriceType::INAPP || costsGoods ? "claim" : "primary");
    m_Button->SetInteractable(isOnSale);
    m_videoObj->SetActive(isOnSale && book.priceType == eShopPriceType::ADS);
    m_GoodsCounterPrice->SetActive(costsGoods);
    m_TextPrice->SetActive(!costsGoods);

    // Videos and free products both end in the last branch and read as free; only the video mark
    // tells them apart.
    if (costsGoods)
        m_GoodsCounterPrice->Set(book.priceItemType, book.price_amount);
    else if (isOnSale && book.priceType == eShopPriceType::INAPP)
        m_TextPrice->Set(Iap::GetPrice(book.iap_table_id));
    else
        m_TextPrice->SetTextId(isOnSale ? TEXT_FREE : TEXT_SOLD_OUT);
}

} // namespace Kel
