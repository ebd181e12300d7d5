/*
 * Lists the products of one tab and starts a purchase from a clicked row. Refresh picks the list
 * of the selected sub tab and fills it by index; when the purchase calls back, Refresh runs again.
 */
#include "game/summon/store/ShopListPanel.h"

#include "game/summon/store/PopupShopAncientCoin.h"
#include "game/summon/store/ScrollItemShopItem.h"

namespace Kel {

KEL_COMPONENT(ShopPackagePanel)
KEL_COMPONENT(ShopGoodsPanel)
KEL_COMPONENT(ShopAncientCoinPanel)

namespace {

constexpr int FIRST_GIFT_ID = 1001;

} // namespace

void ShopListPanel::OnCreate()
{
    if (!m_UIButtonTab)
        return;
    m_UIButtonTab->SetWithoutNotify(0);
    m_UIButtonTab->SetOnClick({this, [this](int) { Refresh(); }});
}

void ShopListPanel::Refresh()
{
    const int subTab = m_UIButtonTab ? m_UIButtonTab->IDX : 0;
    // Sub tabs count from 0 but sub_type from 1, so the first sub tab lists sub_type 1.
    const std::vector<int> ids = Shop::GetDisplayableIDs(m_shopType, subTab + 1);
    // The ids are captured by value, so the callback stays valid after Refresh has returned.
    const auto fill = [this, ids](ScrollItemShopItem& _row) {
        _row.Set(ids.at(_row.IDX), {this, &ShopListPanel::ClickBuy});
    };
    m_UIVScrolls[subTab]->Set<ScrollItemShopItem>(ids.size(), {this, fill});
}

void ShopListPanel::ClickBuy(int _id)
{
    // Refresh is virtual, so in the package tab this also renews the gifts.
    Shop::CheckBuy(_id, {this, &ShopListPanel::Refresh});
}

void ShopPackagePanel::Refresh()
{
    // The gifts need consecutive ids: entry 2 shows product 1003.
    for (int i = 0; i < m_ShopPackageFreeItems.size(); ++i)
        m_ShopPackageFreeItems[i]->Set(FIRST_GIFT_ID + i);
    ShopListPanel::Refresh();
}

void ShopAncientCoinPanel::ClickBuy(int _id)
{
    Popup::Make<PopupShopAncientCoin>().Show(_id, {this, &ShopListPanel::Refresh});
}

} // namespace Kel
