#pragma once

#include "game/core/BigInteger.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"
#include "game/ui/widgets/GoodsDisplayer.h"

namespace Kel {

/// Asks before a price is spent. It stays open for a player who cannot pay.
class PopupPermissionUseGoods : public Popup {
public:
    /// _onYes runs after the price has been taken and the popup has closed. _logType is the cause for the goods log.
    void Show(std::string_view _logType, std::string_view _title, std::string_view _msg, std::string_view _buttonText,
              eItemType _itemType, const BigInteger& _price, Action _onYes);
    void ClickNext() override;

private:
    Child<Text> m_TextTitle{this, "Title"};
    Child<Text> m_TextMsg{this, "Message"};
    Child<Text> m_TextButton{this, "Pay/Label"};
    Child<GoodsDisplayer> m_GoodsDisplayer{this, "Balance"};
    Child<GoodsCounter> m_GoodsCounter{this, "Price"};
    std::string m_StringLogType;
    eItemType m_ItemType = eItemType::none;
    BigInteger m_price;
    Action m_onYes;
};

} // namespace Kel
