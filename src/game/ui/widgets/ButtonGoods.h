#pragma once

#include "game/ui/buttons/UIButtonLvup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// A button with a price, which is on while the wallet can pay it: the piece <button-goods>.
class ButtonGoods : public UIButtonLvup {
public:
    void Set(eItemType _itemType, const BigInteger& _needCnt);
    /// Leaves the status "max" alone.
    void Refresh();

private:
    Child<GoodsCounter> m_GoodsCounter{this, "Price", OPTIONAL};
    eItemType m_ItemType = eItemType::none;
    BigInteger m_needCnt;
};

} // namespace Kel
