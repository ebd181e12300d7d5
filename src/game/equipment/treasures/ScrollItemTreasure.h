/*
 * Declares the list cell that shows a treasure with its icon, texts and price, and lets the player
 * buy it.
 */
#pragma once

#include "game/equipment/treasures/TreasureIcon.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// A treasure, and the button that buys it.
class ScrollItemTreasure : public UIScrollItem {
public:
    void Set(int _id);

private:
    void OnLoad(const Element& _element) override;
    void Refresh();
    void ClickBuy();

    Child<TreasureIcon> m_TreasureIcon{this, "Treasure"};
    Child<GoodsCounter> m_GoodsCounter{this, "Price"};
    Child<Text> m_TextName{this, "Name"};
    Child<Text> m_TextDesc{this, "Bonus"};
    // Refresh shows either this or m_bought, both decided by Treasure::IsOpen, so the two are not
    // seen together.
    Child<Node> m_buttonBuy{this, "Buy"};
    Child<Node> m_bought{this, "Bought"};
    Child<AnimParticle> m_AnimParticleLvup{this, "Effect"};
};

} // namespace Kel
