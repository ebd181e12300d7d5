/*
 * Sets the caption, then leaves item type and price to the two-argument overload.
 */
#include "game/summon/ShopGachaButton.h"

namespace Kel {

KEL_COMPONENT(ShopGachaButton)

void ShopGachaButton::Set(std::string_view _text, eItemType _itemType, const BigInteger& _price)
{
    m_Text->Set(_text);
    Set(_itemType, _price);
}

} // namespace Kel
