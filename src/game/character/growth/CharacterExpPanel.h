#pragma once

#include "game/character/HeldPurchase.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/buttons/UIButtonLvup.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// The player's level and experience, and the button that turns one into the other.
class CharacterExpPanel : public OBJ {
public:
    Child<Node> RectTransformButtonLvup{this, "LevelUp"};

    void RefreshExp();
    void ClickLvup();
    void ClickLvupFinish();

private:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    void OnDisable() override;
    /// Reports the levels that this press bought and what they cost, and starts the next press afresh.
    void ReportLevels();

    Child<Text> m_TextLv{this, "Level"};
    Child<UIGauge> m_UIGauge{this, "Exp"};
    Child<UIButtonLvup> m_UIButtonLvup{this, "LevelUp"};
    Children<AnimParticle> m_AnimParticles{this, "Sparks"};
    HeldPurchase m_purchase{eItemType::exp};
};

} // namespace Kel
