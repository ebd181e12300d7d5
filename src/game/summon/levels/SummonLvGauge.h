#pragma once

#include "game/summon/Summon.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// A group's summon level and points, with the box that opens its level rewards: the piece <summon-gauge>.
class SummonLvGauge : public OBJ {
public:
    /// None hides the gauge.
    void Set(eSummonGroup _summonGroup);
    /// Stays until the points next change.
    void SetTextLv(std::string_view _text) { m_TextLv->Set(_text); }
    void ClickTreasureBox();

private:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshGaugeLv();
    void RefreshReadyToReward();

    Child<Text> m_TextLv{this, "Level"};
    Child<UIGauge> m_UIGauge{this, "Points"};
    Child<Node> m_readyObj{this, "Ready"};
    eSummonGroup m_eSummonGroup = eSummonGroup::none;
};

} // namespace Kel
