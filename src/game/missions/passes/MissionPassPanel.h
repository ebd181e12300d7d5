#pragma once

#include "game/missions/passes/PassPanel.h"

namespace Kel {

/// The mission pass, with the season's countdown and the button that begins the next.
class MissionPassPanel : public PassPanel {
public:
    void InitQuestPass();
    void ClickReset();
    void ClickInfo();

private:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshResetButton();
    void BeginSeason();

    /// Waiting, and ready for a new season.
    Children<Node> m_ResetButtonStatus{this, "ResetStatus"};
    Child<Text> m_TextResetRemainTime{this, "Countdown"};
};

} // namespace Kel
