/*
 * Listens for changes to the goods it is priced in, and on each one compares the wallet with the
 * price to set the status and the price's colour.
 */
#include "game/ui/widgets/ButtonGoods.h"

#include "game/data/Item.h"

namespace Kel {

KEL_COMPONENT(ButtonGoods)

void ButtonGoods::Set(eItemType _itemType, const BigInteger& _needCnt)
{
    // This must come before m_ItemType changes, or the listener would stay registered under the
    // old kind.
    Item::RemoveChangedListener(m_ItemType, {this, &ButtonGoods::Refresh});
    m_ItemType = _itemType;
    m_needCnt = _needCnt;
    Item::AddChangedListener(m_ItemType, {this, &ButtonGoods::Refresh});

    if (m_GoodsCounter)
        m_GoodsCounter->Set(_itemType, _needCnt);
    Refresh();
}

void ButtonGoods::Refresh()
{
    if (GetStatus() == eStatus::max)
        return;

    // An exact match is enough: 100 in the wallet pays a price of 100.
    const bool isShort = Item::Get(m_ItemType) < m_needCnt;
    SetStatus(isShort ? eStatus::off : eStatus::on);
    if (m_GoodsCounter)
        m_GoodsCounter->SetTextColor(isShort ? "shortfall" : "white");
}

} // namespace Kel
