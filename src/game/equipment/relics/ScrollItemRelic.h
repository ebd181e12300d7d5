#pragma once

#include "engine/ui/Text.h"
#include "game/equipment/relics/RelicIcon.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// A relic, and the button that spends a piece on an attempt at its next level.
class ScrollItemRelic : public UIScrollItem {
public:
    void Set(int _id);
    Node* RectTransformButtonLvup() const { return m_buttonLvup; }

private:
    void OnLoad(const Element& _element) override;
    void Refresh();
    void ClickLvup();

    Child<RelicIcon> m_RelicIcon{this, "Relic"};
    Child<Text> m_TextNameLv{this, "Name"};
    Child<Text> m_TextMaxLv{this, "MaxLevel"};
    Child<Text> m_TextChance{this, "Chance"};
    Child<Text> m_TextDesc{this, "Bonus"};
    Child<Text> m_TextPieces{this, "Pieces"};
    Child<Node> m_buttonLvup{this, "Lvup"};
    Child<Node> m_max{this, "Max"};
    Child<AnimParticle> m_AnimParticleLvup{this, "Effect"};
};

} // namespace Kel
