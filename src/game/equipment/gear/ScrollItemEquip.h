#pragma once

#include "game/equipment/gear/EquipCard.h"
#include "game/equipment/gear/EquipMergeGauge.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// A cell of the equipment grid: the card, and how far its copies go towards a merge.
class ScrollItemEquip : public UIScrollItem {
public:
    void Set(int _id, Callback<void(int)> _onClick);
    void Refresh();
    /// Moves the cell to the middle of its line.
    void SetPosCenter();
    Node* RectTransformIcon() const { return &m_EquipCard->GetNode(); }

private:
    void OnLoad(const Element& _element) override;
    void Click() { m_onClick(ID); }

    Child<EquipCard> m_EquipCard{this, "Card"};
    Child<Node> m_mounted{this, "Mounted"};
    Child<EquipMergeGauge> m_UIGauge{this, "Copies"};
    Callback<void(int)> m_onClick;
};

} // namespace Kel
