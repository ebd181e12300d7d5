#pragma once

#include "game/character/HeldPurchase.h"
#include "game/core/OBJ.h"
#include "game/equipment/crew/options/ScrollItemCrewOpt.h"
#include "game/ui/buttons/UIButtonRepeat.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// The option tab of the familiar popup. Its button rerolls every open, unlocked slot, again and again while held.
class CrewOptPanel : public OBJ {
    void OnLoad(const Element& _element) override;
    void OnEnable() override;

    void RefreshChangePrice();
    /// One reroll. The stats, the saves and the logs follow when the press ends.
    void ClickChange();
    void ClickChangeFinish();
    void ClickInfo();

    Children<ScrollItemCrewOpt> m_rows{this, "Option"};
    Child<Text> m_TextChange{this, "Reroll/Label"};
    Child<GoodsCounter> m_GoodsCounter{this, "Price"};
    Child<UIButtonRepeat> m_UIButtonRepeatChange{this, "Reroll"};
    HeldPurchase m_purchase{eItemType::chip};
};

} // namespace Kel
