#pragma once

#include "game/summon/tab/ScrollItemShopGachaEquip.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/panels/LivePanel.h"

namespace Kel {

/// What the weapon page and the ring page share: the free summon for a video.
class ShopGachaEquipPanel : public LivePanel {
public:
    void Refresh() override;

protected:
    explicit ShopGachaEquipPanel(eSummonGroup _freeGroup) : m_freeGroup(_freeGroup) {}

private:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshAds();
    void RefreshAdsTime();
    void ClickFree();

    Child<Button> m_ButtonAds{this, "Free"};
    Child<Text> m_TextAds{this, "FreeCaption"};
    Child<Text> m_TextAdsCount{this, "FreeLeft"};
    Child<Text> m_TextFreeLv{this, "FreeLv"};
    Child<Text> m_TextGainCount{this, "FreeGain"};
    Children<Node> m_weaponIcons{this, "Weapon"};
    eSummonGroup m_freeGroup;
};

class ShopGachaWeaponPanel : public ShopGachaEquipPanel {
public:
    ShopGachaWeaponPanel() : ShopGachaEquipPanel(eSummonGroup::weapon) {}

    /// The chosen weapon comes first, and the locked ones last.
    void Refresh() override;
    /// For the guide: that of the weapon with the highest summon level, or null.
    Node* GetRectTransformButtonSummon() const;

private:
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "Groups"};
};

class ShopGachaAccessoriesPanel : public ShopGachaEquipPanel {
public:
    ShopGachaAccessoriesPanel() : ShopGachaEquipPanel(eSummonGroup::accessories) {}

    void Refresh() override;

private:
    Child<ScrollItemShopGachaEquip> m_Row{this, "RingRow"};
};

} // namespace Kel
