#pragma once

#include "engine/ui/Text.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Asks before a new season of the mission pass, and offers the lane of the present one a last time.
class PopupBattlePassQuestReset : public Popup {
public:
    /// The chosen action runs once the popup has closed.
    void Show(Action _onReset, Action _onBuy);
    void ClickReset() { Confirm(m_onReset); }
    void ClickBuy() { Confirm(m_onBuy); }

private:
    void OnLoad(const Element& _element) override;

    /// Before and after the purchase.
    Children<Node> m_BuyButtonStatus{this, "LaneStatus"};
    Child<Text> m_TextPrice{this, "Price"};
    Action m_onReset;
    Action m_onBuy;
};

} // namespace Kel
