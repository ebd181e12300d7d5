/*
 * Ties an icon and count to the wallet by listening for changes of one kind. Enabling subscribes
 * by way of Set, and disabling unsubscribes the kind held then.
 */
#include "game/ui/widgets/GoodsDisplayer.h"

#include "engine/core/Element.h"
#include "game/data/Item.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(GoodsDisplayer)

void GoodsDisplayer::OnLoad(const Element& _element)
{
    m_ItemType = ParseEnum<eItemType>(_element.Require("item")).value();
    m_LimitNum = _element.GetInt("limit", m_LimitNum);
}

void GoodsDisplayer::OnDisable()
{
    Item::RemoveChangedListener(m_ItemType, {this, &GoodsDisplayer::RefreshCount});
}

void GoodsDisplayer::Set(eItemType _itemType)
{
    // Must come before m_ItemType changes, since the old subscription is filed under the old kind.
    // Setting the same kind again leaves one listener.
    Item::RemoveChangedListener(m_ItemType, {this, &GoodsDisplayer::RefreshCount});
    m_ItemType = _itemType;
    Item::AddChangedListener(m_ItemType, {this, &GoodsDisplayer::RefreshCount});
    RefreshCount();
}

void GoodsDisplayer::RefreshCount()
{
    ImageCounter::Set(SpriteTable::GetItem(m_ItemType), BigInteger::ToString(Item::Get(m_ItemType), true, m_LimitNum));
}

} // namespace Kel
