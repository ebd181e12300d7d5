#pragma once

#include "game/summon/Summon.h"
#include "game/ui/buttons/UIButtonTab.h"

namespace Kel {

/// The store's summon tab, and the ways from it into the summon screens, behind which the store is hidden.
class ShopGachaPanel : public OBJ {
public:
    void ClickTab(int _idx) { m_UIButtonTab->Set(_idx); }

    /// Pays for one item or eleven. _onFinish runs whenever the screen has granted a summon.
    static void ClickEquipGacha(eSummonGroup _group, int _cnt, Action _onFinish);
    /// True when the video was started.
    static bool ClickFreeGacha(eSummonGroup _group, Action _onFinish);

private:
    void OnCreate() override { ClickTab(0); }

    Child<UIButtonTab> m_UIButtonTab{this, "SummonTabs"};
};

} // namespace Kel
