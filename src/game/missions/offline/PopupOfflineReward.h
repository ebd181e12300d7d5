#pragma once

#include "engine/ui/Text.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Pays for time away as it opens, and lists what it paid.
class PopupOfflineReward : public Popup {
public:
    static inline Ref<PopupOfflineReward> Instance;

    /// The action runs when the player has closed the popup; not after Hide.
    void Show(int64_t _minute, Action _onOK);
    /// Both fly the gold and the experience to the top of the screen, then close.
    void ClickNext() override;
    void ClickBack() override { ClickNext(); }

private:
    void OnCreate() override;
    Sequence ProcessClose();

    Child<Text> m_TextTime{this, "Time"};
    Child<Text> m_TextGoldInfo{this, "GoldRate/Count"};
    Child<Text> m_TextExpInfo{this, "ExpRate/Count"};
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "Rewards"};
    Action m_onOK;
};

} // namespace Kel
