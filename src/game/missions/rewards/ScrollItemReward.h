#pragma once

#include "game/ui/animation/AnimParticle.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/widgets/ItemCard.h"

namespace Kel {

class Popup;

/// One reward in a grid, with the burst that reveals it: the piece <reward-cell>.
class ScrollItemReward : public UIScrollItem {
public:
    /// The kind "none" makes an empty cell.
    void Set(const ItemData& _itemData);
    void ShowParticle();
    eItemType GetItemType() const { return m_eItemType; }

    /// Gives a grid one cell for each item.
    static void Fill(UIVScrollFixed& _grid, std::vector<ItemData> _itemDatas);
    /// Hides the cells of a popup's grid and, once the popup has opened, shows those with an item one by one.
    static Sequence ProcessReveal(Ref<Popup> _popup, Ref<UIVScrollFixed> _grid);

private:
    Child<ItemCard> m_ItemCard{this, "Card"};
    Child<AnimParticle> m_AnimParticle{this, "Burst"};
    eItemType m_eItemType = eItemType::none;
};

} // namespace Kel
