/*
 * Shows one gift with its reward and remaining purchases, and buys it on a click. Set has to give
 * the ID first, since both Refresh and ClickBuy work from it.
 */
#include "game/summon/store/ShopPackageFreeItem.h"

#include "engine/records/Format.h"
#include "game/summon/store/Shop.h"

namespace Kel {

KEL_COMPONENT(ShopPackageFreeItem)

void ShopPackageFreeItem::OnLoad(const Element&)
{
    OnClick("Buy", &ShopPackageFreeItem::ClickBuy);
}

void ShopPackageFreeItem::Set(int _id)
{
    ID = _id;
    Refresh();
}

void ShopPackageFreeItem::Refresh()
{
    // Needs a product with at least one wallet reward; at(0) throws otherwise.
    const ItemData gain = Shop::GetRewardItem(ID).at(0);
    m_Gain->Set(gain.type, gain.amount);
    m_TextRemainCount->Set(Format("({0}/{1})", Shop::GetRemainBuyCnt(ID), Shop::GetBuyLimitCnt(ID)));
    m_Button->Set(ID);
}

void ShopPackageFreeItem::ClickBuy()
{
    Shop::CheckBuy(ID, {this, &ShopPackageFreeItem::Refresh});
}

} // namespace Kel
