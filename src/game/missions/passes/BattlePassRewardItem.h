#pragma once

#include "game/ui/widgets/ItemCard.h"

namespace Kel {

/// One reward of a pass row.
class BattlePassRewardItem : public OBJ {
public:
    enum class eStatus { locked, claimable, claimed };

    void SetItemData(const ItemData& _item) { m_ItemCard->Set(_item); }
    /// A claimable reward glows.
    void SetStatus(eStatus _status);

private:
    Child<ItemCard> m_ItemCard{this, "Card"};
    Child<Node> m_GameObjectGamma{this, "Dim"};
    Child<Node> m_GameObjectChecker{this, "Check"};
    Child<Node> m_GameObjectLock{this, "Lock", OPTIONAL};
    Child<Node> m_GameObjectParticle{this, "Glow"};
};

} // namespace Kel
