/*
 * Keeps the price and the action from Show until the button is pressed, and only then lets
 * Item::Check decide whether the popup may close.
 */
#include "game/ui/popups/PopupPermissionUseGoods.h"

#include "game/data/Item.h"

namespace Kel {

KEL_COMPONENT(PopupPermissionUseGoods)

void PopupPermissionUseGoods::Show(std::string_view _logType, std::string_view _title, std::string_view _msg,
                                   std::string_view _buttonText, eItemType _itemType, const BigInteger& _price,
                                   Action _onYes)
{
    Popup::Show(true, nullptr);
    m_StringLogType = _logType;
    m_ItemType = _itemType;
    m_price = _price;
    m_onYes = std::move(_onYes);
    m_TextTitle->Set(_title);
    m_TextMsg->Set(_msg);
    m_TextButton->Set(_buttonText);
    m_GoodsDisplayer->Set(_itemType);
    m_GoodsCounter->Set(_itemType, _price);
}

void PopupPermissionUseGoods::ClickNext()
{
    // When the check fails nothing else happens here: the price and m_onYes stay stored, so the
    // player can press again.
    if (Item::Check(m_StringLogType, m_ItemType, m_price, true, true))
        Confirm(m_onYes);
}

} // namespace Kel
