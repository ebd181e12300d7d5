/*
 * Fills the exchange entries with price and gain, matching the entry at each index to the exchange
 * product at the same place in table order. Reordering those rows therefore changes which entry
 * shows what.
 */
#include "game/summon/store/ShopExchangePanel.h"

#include "game/core/Localize.h"
#include "game/data/Item.h"
#include "game/summon/store/PopupShopExchange.h"
#include "game/summon/store/Shop.h"

namespace Kel {

KEL_COMPONENT(ShopExchangePanel)

namespace {

constexpr int TEXT_OF_EACH_SOUL = 6020;

} // namespace

void ShopExchangePanel::OnLoad(const Element&)
{
    // The popup receives the entry's index, not a product id.
    OnClickEach("Trade", [](int _idx) { Popup::Make<PopupShopExchange>().Show(_idx); });
}

void ShopExchangePanel::Refresh()
{
    const std::vector<int> ids = Shop::GetIDs(eShopType::exchange);
    for (int i = 0; i < std::ssize(ids); ++i) {
        const ItemData price = Shop::GetPrice(ids[i]);
        const std::string amount = Format("{0:#,#}", price.amount);
        m_TextPriceCnts[i]->Set(i == 0 ? Localize::Get(TEXT_OF_EACH_SOUL, amount)
                                       : Format("{0} x{1}", Item::GetName(price.type), amount));
        // Only the first reward is shown, and at(0) throws if the product gives no goods of the
        // wallet.
        m_TextGainCnts[i]->Set(Format("x{0:#,#}", Shop::GetRewardItem(ids[i]).at(0).amount));
    }
}

} // namespace Kel
