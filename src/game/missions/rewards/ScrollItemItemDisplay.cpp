/*
 * Shows the icon, name and amount of one item type, and redraws the amount when that item changes.
 */
#include "game/missions/rewards/ScrollItemItemDisplay.h"

#include "engine/records/Format.h"
#include "game/data/Item.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(ScrollItemItemDisplay)

void ScrollItemItemDisplay::Set(eItemType _itemType)
{
    m_eItemType = _itemType;
    m_ImageIcon->SetSprite(SpriteTable::GetItem(_itemType));
    m_TextName->Set(Item::GetName(_itemType));
    Item::AddChangedListener(_itemType, {this, &ScrollItemItemDisplay::Refresh});
    // The listener answers later changes only, so the present amount is drawn here.
    Refresh();
}

void ScrollItemItemDisplay::Refresh()
{
    m_TextCount->Set(Format("{0:#,#0}", Item::Get(m_eItemType)));
}

} // namespace Kel
