#pragma once

#include "engine/ui/Text.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Chooses the workers of a mine. Nothing reaches the mine until the choice is confirmed.
class PopupMineSelectMember : public Popup {
public:
    /// _onRefresh runs after a confirmed choice.
    void Show(int _type, Action _onRefresh);
    /// Takes a hero out of the choice, or adds it while there is room.
    void ClickMember(int _id);
    void ClickNext() override;

private:
    void Refresh();
    bool IsChosen(int _id) const;

    Child<Text> m_TextTitle{this, "Title"};
    Child<Text> m_TextStage{this, "Stage"};
    Child<Text> m_TextPerHour{this, "PerHour"};
    Child<UIVScrollFixed> m_Slots{this, "Slots"};
    Child<UIVScroll> m_Candidates{this, "Candidates"};
    /// How to choose; the empty list says how to get someone to choose instead.
    Child<Node> m_hint{this, "Hint"};
    /// For no workers, and for some.
    Children<Node> m_buttonStatus{this, "Confirm"};
    int m_type = 0;
    std::vector<int> m_miningSlaves;
    Action m_onRefresh;
};

} // namespace Kel
