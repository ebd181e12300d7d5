/*
 * Lets the icon decide whether the card shows, so a later kind that has one brings a hidden card
 * back.
 */
#include "game/ui/widgets/GoodsCard.h"

#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(GoodsCard)

void GoodsCard::Set(eItemType _itemType)
{
    const Sprite icon = _itemType == eItemType::none ? Sprite() : SpriteTable::GetItem(_itemType);
    SetActive(static_cast<bool>(icon));
    m_ImageIcon->SetSprite(icon);
}

} // namespace Kel
