#pragma once

#include "game/missions/contents/ContentsLocker.h"
#include "game/summon/store/ShopListPanel.h"
#include "game/summon/tab/ShopGachaEquipPanel.h"
#include "game/summon/tab/ShopGachaPanel.h"
#include "game/ui/buttons/UIButtonTab.h"

namespace Kel {

/// The store, the last panel of the bottom menu: the layout Panel/ShopPanel.
class ShopPanel : public OBJ {
public:
    enum class eTabType : uint8_t { gacha, package, goods, ancient, exchange };

    /// Null until it has been shown once.
    static ShopPanel* Instance() { return m_instance; }

    /// Both from 0; a negative sub tab keeps the one that is selected. The exchange is refused while it is locked.
    void ClickTab(int _tabIdx, int _subIdx);

    // For the guide.
    Node* GetRectTransformWeaponSummonButton() const;
    Child<Node> RectTransformAccSummonButton{this, "RingRow/Summon1"};
    Child<Node> RectTransformRelicSummonButton{this, "Relic1"};

private:
    void OnCreate() override;
    void OnEnable() override;

    static inline Ref<ShopPanel> m_instance;

    Child<UIButtonTab> m_UIButtonTab{this, "StoreTabs"};
    Child<ContentsLocker> m_ExchangeLocker{this, "ExchangeLocker"};
    Child<ShopGachaPanel> m_ShopGachaPanel{this, "Summons"};
    Child<ShopGachaWeaponPanel> m_ShopGachaWeaponPanel{this, "Weapons"};
    Child<ShopListPanel> m_ShopPackagePanel{this, "Packages"};
    Child<ShopListPanel> m_ShopGoodsPanel{this, "Gems"};
};

} // namespace Kel
