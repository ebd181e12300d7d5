/*
 * Shows one exchange product and redraws it after each successful exchange. Show turns a list
 * position into a shop id, which Refresh and ClickNext then share. Price, stock and remaining
 * count are read anew on every Refresh, so nothing has to be carried over from the exchange
 * itself. Whether the player can pay only styles the button, as Shop::CheckExchange makes the
 * decision.
 */
#include "game/summon/store/PopupShopExchange.h"

#include "game/core/Localize.h"
#include "game/data/Item.h"
#include "game/summon/store/Shop.h"

namespace Kel {

KEL_COMPONENT(PopupShopExchange)

namespace {

constexpr int TEXT_EXCHANGES_LEFT = 6022;
constexpr int TEXT_SOUL_TERMS = 6025;
constexpr int TEXT_SOUL_EXCHANGE = 2700042;
constexpr int TEXT_TICKET_EXCHANGE = 2700043;
constexpr int64_t STOCK_LIMIT = 99999;
constexpr Color ENOUGH = Color::FromBytes(36, 255, 189);
constexpr Color SHORT = Color::FromBytes(168, 168, 168);

} // namespace

void PopupShopExchange::Show(int _idx)
{
    Popup::Show(true, nullptr);
    ShopID = Shop::GetIDs(eShopType::exchange).at(_idx);
    // The position alone picks the title and the group, so the soul exchange has to stay first
    // among the exchange products.
    m_TextTitle->SetTextId(_idx == 0 ? TEXT_SOUL_EXCHANGE : TEXT_TICKET_EXCHANGE);
    m_soulGroup->SetActive(_idx == 0);
    m_ticketGroup->SetActive(_idx > 0);
    Refresh();
}

void PopupShopExchange::Refresh()
{
    const ItemData price = Shop::GetPrice(ShopID);
    const ItemData gain = Shop::GetRewardItem(ShopID).at(0);
    RefreshSouls(price, gain);
    m_Price->Set(price.type, Format("x{0}", price.amount));
    m_Gain->Set(gain.type, Format("x{0:#,#}", gain.amount));
    const int left = Shop::GetRemainBuyCnt(ShopID);
    m_TextExchangeCnt->Set(Localize::Get(TEXT_EXCHANGES_LEFT, left, Shop::GetBuyLimitCnt(ShopID)));
    // Greyed while the exchange cannot be made; a tap still says why.
    m_ButtonExchange->SetStyle(left > 0 && CanPay(price) ? "claim" : "disabled");
}

bool PopupShopExchange::CanPay(const ItemData& _price)
{
    // The price of all souls is checked type by type: at 100, holding 99 of a single type fails,
    // however many there are of the others.
    if (_price.type != eItemType::all_weapon_soul)
        return Item::Get(_price.type) >= _price.amount;
    return std::ranges::all_of(WEAPON_TYPES,
                               [&](eEquipType _type) { return Item::Get(SoulOf(_type)) >= _price.amount; });
}

void PopupShopExchange::RefreshSouls(const ItemData& _price, const ItemData& _gain)
{
    // Texts, marks and WEAPON_TYPES are matched by position, so the layout needs a mark for each
    // text and no more texts than weapon types.
    for (int i = 0; i < m_TextSoulCnts.size(); ++i) {
        const BigInteger stock = Item::Get(SoulOf(WEAPON_TYPES.at(i)));
        m_TextSoulCnts[i]->Set(BigInteger::ToString(stock, true, STOCK_LIMIT));
        m_TextSoulCnts[i]->SetTextColor(stock >= _price.amount ? ENOUGH : SHORT);
        m_enoughMarks[i]->SetActive(stock >= _price.amount);
    }
    m_TextSoulToOpal->Set(Localize::Get(TEXT_SOUL_TERMS, _price.amount, Format("{0:#,#}", _gain.amount)));
}

void PopupShopExchange::ClickNext()
{
    if (Shop::CheckExchange(ShopID))
        Refresh();
}

} // namespace Kel
