/*
 * Lists the ladders with the day's play count, and leads to a ladder's floors or to the bonus
 * summon.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// The six ladders of the ruins, and the daily summon.
class PopupUndergoundRuinsFloor : public Popup {
public:
    void Show(Action _onClose) override;
    void ClickItem(int _equipType);
    void ClickSummon();

private:
    void OnLoad(const Element& _element) override;
    void OnShow() override;
    // Runs from Show and again after a claim, without rebuilding the list.
    void RefreshRewardButton();

    Child<UIVScrollFixed> m_UIVScrollFixed{this, "Floors"};
    Child<UIGauge> m_UIGauge{this, "Entries"};
    Child<Node> m_ButtonSummon{this, "Summon"};
    // Takes the place of the summon button once the day's summon is claimed.
    Child<Node> m_claimedObj{this, "Claimed"};
    Child<Node> m_readyObj{this, "Ready"};
};

} // namespace Kel
