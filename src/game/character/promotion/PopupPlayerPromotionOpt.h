/*
 * Declares the popup that lists the bonuses of one preset and rerolls the unlocked ones for chips.
 * The slot is not stored but read from the selected tab, so the two cannot drift apart.
 */
#pragma once

#include "game/character/HeldPurchase.h"
#include "game/ui/buttons/UIButtonRepeat.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// The bonuses of the ranks: choosing the preset, locking and rerolling.
class PopupPlayerPromotionOpt : public Popup {
public:
    void Show() override;
    void ClickChange();
    void ClickChangeFinish();
    void ClickInfo();

private:
    void OnLoad(const Element& _element) override;
    void ClickPreset(int _idx);
    void RefreshChangePrice();
    /// Answers the best grade that it drew.
    eRank Reroll();
    int GetSlot() const { return m_UIButtonTab->IDX + 1; }

    Child<UIButtonTab> m_UIButtonTab{this, "Presets"};
    Child<UIVScroll> m_UIVScroll{this, "Bonuses"};
    Child<Text> m_TextChangeCount{this, "Reroll/Label"};
    Child<GoodsCounter> m_GoodsCounterPrice{this, "Reroll/Price"};
    Child<UIButtonRepeat> m_UIButtonRepeatChange{this, "Reroll"};
    // The ranks that the next reroll covers. The count and price on the button come from the same
    // list, so they match what is rolled.
    std::vector<int> m_ResetableList;
    // Spans a whole press: several steps may spend before it is finished once.
    HeldPurchase m_purchase{eItemType::chip};
};

} // namespace Kel
