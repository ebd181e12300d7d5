#pragma once

#include "game/summon/store/Shop.h"
#include "game/summon/store/ShopPackageFreeItem.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/panels/LivePanel.h"

namespace Kel {

/// A store tab that lists products, with one list for each of its sub tabs. Each keeps its scroll position.
class ShopListPanel : public LivePanel {
public:
    void Refresh() override;
    void ClickTab(int _idx) { m_UIButtonTab->Set(_idx); }

protected:
    explicit ShopListPanel(eShopType _shopType) : m_shopType(_shopType) {}
    virtual void ClickBuy(int _id);

private:
    void OnCreate() override;

    Child<UIButtonTab> m_UIButtonTab{this, "SubTabs", OPTIONAL};
    Children<UIVScroll> m_UIVScrolls{this, "Products"};
    eShopType m_shopType;
};

/// With the three daily gifts above its lists.
class ShopPackagePanel : public ShopListPanel {
public:
    ShopPackagePanel() : ShopListPanel(eShopType::package) {}
    void Refresh() override;

private:
    Children<ShopPackageFreeItem> m_ShopPackageFreeItems{this, "Gift"};
};

class ShopGoodsPanel : public ShopListPanel {
public:
    ShopGoodsPanel() : ShopListPanel(eShopType::goods) {}
};

/// Asks before it buys.
class ShopAncientCoinPanel : public ShopListPanel {
public:
    ShopAncientCoinPanel() : ShopListPanel(eShopType::ancient) {}

private:
    void ClickBuy(int _id) override;
};

} // namespace Kel
