/*
 * Picks one of three child cards by the kind of reward. The other two are switched off on every
 * call, so a card can be set again for another kind.
 */
#include "game/ui/widgets/ItemCard.h"

namespace Kel {

KEL_COMPONENT(ItemCard)

namespace {

constexpr int LARGEST_FULL_AMOUNT = 999'999'999;

} // namespace

void ItemCard::Set(const ItemData& _data)
{
    const bool isGoods = _data.type != eItemType::equip && _data.type != eItemType::player_class;
    m_PlayerClassCard->SetActive(_data.type == eItemType::player_class);
    if (_data.type == eItemType::player_class)
        m_PlayerClassCard->Set(_data.id, 0);
    m_EquipCard->SetActive(_data.type == eItemType::equip);
    if (_data.type == eItemType::equip)
        m_EquipCard->Set(_data.id);
    m_GoodsCard->SetActive(isGoods);
    if (isGoods)
        m_GoodsCard->Set(_data.type);

    // A treasure box lies on the goods card but shows no amount; the empty text also clears an
    // earlier one.
    const bool isCounted = isGoods && _data.type != eItemType::treasure_box;
    m_TextAmount->Set(isCounted ? BigInteger::ToString(_data.amount, true, LARGEST_FULL_AMOUNT) : "");
}

} // namespace Kel
