/*
 * Declares the row for one scroll. Set binds it to an id, and Refresh redraws what changes with
 * use, time and level. Set has to come first, because the other methods read the id it stores.
 */
#pragma once

#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// One scroll, with the one button that applies to it now.
class ScrollItemScrollBuff : public UIScrollItem {
public:
    void Set(int _id);
    void Refresh();

private:
    // Exactly one applies at a time; wait stands for a countdown instead of a button.
    enum class eOffer { wait, use, lvup, free };

    void OnLoad(const Element& _element) override;
    eOffer GetOffer() const;
    void RefreshLevel();
    void RefreshButtons();
    void ClickFree();
    void ClickShowAds();
    void ClickLvup();

    Child<Text> m_TextDuration{this, "Duration"};
    Child<Text> m_TextLv{this, "Level"};
    Child<Text> m_TextValue{this, "Value"};
    Child<UIGauge> m_UIGauge{this, "Uses"};
    Child<Text> m_TextDailyCnt{this, "Daily"};
    Child<Text> m_TextWait{this, "Time"};
    Child<Node> m_waiting{this, "Waiting"};
    Child<Node> m_buttonUse{this, "Use"};
    Child<Node> m_videoMark{this, "Video"};
    Child<Node> m_buttonLvup{this, "Lvup"};
    Child<Node> m_buttonFree{this, "Free"};
};

} // namespace Kel
