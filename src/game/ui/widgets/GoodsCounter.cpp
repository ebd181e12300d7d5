#include "game/ui/widgets/GoodsCounter.h"

#include "engine/core/Element.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(GoodsCounter)

void GoodsCounter::OnLoad(const Element& _element)
{
    m_LimitNum = _element.GetInt("limit", m_LimitNum);
}

void GoodsCounter::Set(eItemType _itemType, const BigInteger& _count)
{
    Set(_itemType, BigInteger::ToString(_count, true, m_LimitNum));
}

void GoodsCounter::Set(eItemType _itemType, std::string_view _text)
{
    // A price of no kind, as of what is free, keeps the piece's own picture.
    const Sprite icon = _itemType == eItemType::none ? Sprite() : SpriteTable::GetItem(_itemType);
    ImageCounter::Set(icon ? icon : GetSprite(), _text);
}

} // namespace Kel
