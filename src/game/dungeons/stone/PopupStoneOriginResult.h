#pragma once

#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// How far a run has brought a stone, and what the next tier would give.
class PopupStoneOriginResult : public Popup {
public:
    /// _lv is the level that was being fought when the time ran out.
    void Show(int _type, int _lv);

private:
    Child<Text> m_TextTitle{this, "Title"};
    Child<Text> m_TextLv{this, "Tier"};
    Child<UIGauge> m_UIGauge{this, "Progress"};
    Child<Text> m_TextBuff{this, "Bonus"};
    Child<Text> m_TextCurrLv{this, "Now"};
    Child<Node> m_arrowObj{this, "Arrow"};
    Child<Text> m_TextNextLv{this, "Then"};
};

} // namespace Kel
