/*
 * Fills one counter for each resource in the map's order, so the map must not hold more than there
 * are counters; ClickNext confirms with the stored action.
 */
#include "game/dungeons/mines/PopupMineGetResource.h"

namespace Kel {

KEL_COMPONENT(PopupMineGetResource)

void PopupMineGetResource::Show(const OrderedMap<eItemType, BigInteger>& _items, Action _onYes)
{
    Popup::Show(true, nullptr);
    m_onYes = std::move(_onYes);
    int counter = 0;
    for (const auto& [type, amount] : _items) {
        m_GoodsCounters[counter]->SetActive(true);
        m_GoodsCounters[counter++]->Set(type, amount);
    }
}

} // namespace Kel
