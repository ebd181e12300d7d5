/*
 * Declares a row that offers the summons of one group and finds its widgets by their names in the
 * piece. Set chooses the group and has to come first, as Refresh and the click handlers work on
 * whichever group was set last.
 */
#pragma once

#include "game/summon/ShopGachaButton.h"
#include "game/summon/levels/SummonLvGauge.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// One group's offer in the summon tab: the piece <summon-row>.
class ScrollItemShopGachaEquip : public UIScrollItem {
public:
    // Ends with a Refresh, so the caller needs none.
    void Set(eSummonGroup _summonGroup);
    void Refresh();
    eSummonGroup GetGroup() const { return m_eSummonGroup; }
    /// For the guide.
    Node* RectTransformButtonSummon1() const { return &m_ShopGachaButton1->GetNode(); }

private:
    void OnLoad(const Element& _element) override;
    void RefreshSettingLv();
    void Click(int _cnt);
    void ClickSettingLv();
    void ClickInfo();

    Child<Image> m_ImageIcon{this, "Type"};
    Child<ShopGachaButton> m_ShopGachaButton1{this, "Summon1"};
    Child<ShopGachaButton> m_ShopGachaButton11{this, "Summon11"};
    Child<SummonLvGauge> m_SummonLvGauge{this, "Gauge"};
    Child<Text> m_TextSettingLv{this, "OddsLv"};
    Child<Button> m_ButtonSettingLv{this, "Odds"};
    Child<Node> m_lockObj{this, "Lock"};
    // Stays none until the first Set.
    eSummonGroup m_eSummonGroup = eSummonGroup::none;
};

} // namespace Kel
