#pragma once

#include "engine/ui/Text.h"
#include "game/missions/passes/PassLane.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Sells a paid lane, and shows what it pays at once and what is still to come.
class PopupBattlePassBuyConfirm : public Popup {
public:
    /// The action runs after a completed purchase.
    void Show(PassLane _lane, Action _onBuy);
    /// Starts the purchase.
    void ClickNext() override;

private:
    /// Static, because what was paid for is granted even when the popup has gone.
    static void CompletePurchase(PassLane _lane, Ref<PopupBattlePassBuyConfirm> _popup);

    Child<Text> m_TextTitle{this, "Title"};
    Children<UIVScrollFixed> m_UIVScrolls{this, "List"};
    Child<Text> m_TextPrice{this, "Price"};
    /// Before and after the purchase.
    Children<Node> m_buttonStatus{this, "Status"};
    PassLane m_lane;
    Action m_onBuy;
};

} // namespace Kel
