#pragma once

#include "engine/ui/Text.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The training ground: free training, the trials, and the ways to the records and the rankings.
class PopupTraining : public Popup {
public:
    void Show() override;
    /// Level 0 is free training.
    void StartMission(int _lv);
    void ClickTraining() { StartMission(0); }
    void ClickHistory();
    void ClickRanking();

private:
    void OnLoad(const Element& _element) override;
    void OnShow() override;

    Child<Text> m_TextBestDmg{this, "Best"};
    Child<Node> m_RectTransformButtonShow{this, "Ranking"};
    Child<Node> m_RectTransformButtonRegistry{this, "History"};
    Child<UIVScroll> m_UIVScroll{this, "Trials"};
};

} // namespace Kel
