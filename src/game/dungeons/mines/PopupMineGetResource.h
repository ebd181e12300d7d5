#pragma once

#include "engine/records/OrderedMap.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// Lists up to two kinds of resources, to be confirmed.
class PopupMineGetResource : public Popup {
public:
    void Show(const OrderedMap<eItemType, BigInteger>& _items, Action _onYes);
    void ClickNext() override { Confirm(m_onYes); }

private:
    Children<GoodsCounter> m_GoodsCounters{this, "Stock"};
    Action m_onYes;
};

} // namespace Kel
