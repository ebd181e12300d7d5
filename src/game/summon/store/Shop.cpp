/*
 * Turns the text cells of the catalogue into enums, checks the rows, and answers what a tab lists,
 * how a product is named and what it gives. Derive has to fill the enums of all rows before
 * CheckBook runs, because the check reads them and also searches the whole catalogue for
 * exchanges. The lists are searched anew on each call and hold ids, not rows. Whether a product is
 * still on sale is left to IsEnableBuy.
 */
#include "game/summon/store/Shop.h"

#include "game/core/Localize.h"
#include "game/data/GameData.h"
#include "game/equipment/treasures/Treasure.h"
#include "game/summon/store/Iap.h"

namespace Kel {

KEL_TABLE(Shop)
KEL_SAVED(Shop)

namespace {

constexpr int TEXT_STAGE = 39;
constexpr int TEXT_LEVEL = 77;
// The message in CheckBook spells this number out and has to change with it.
constexpr size_t MAX_SHOWN_REWARDS = 3;

// An empty or unknown cell reads as none and raises no error here. CheckBook refuses none for the
// tab and the price, but accepts it as a sale type or limit type, where it is an ordinary value.
template <class E>
E ParseOrNone(std::string_view _cell)
{
    return ParseEnum<E>(Trim(_cell)).value_or(E::none);
}

template <class Value>
std::vector<int> FindIDs(Value Shop::Book::*_column, Value _value)
{
    std::vector<int> ids;
    for (const auto& [id, book] : Shop::GetBooks())
        if (book.*_column == _value)
            ids.push_back(id);
    return ids;
}

} // namespace

void Shop::Derive(Book& _book)
{
    // The catalogue is being read again, so the offers of each trigger are listed again.
    ForgetConditionTypeIDs();
    _book.shopType = ParseOrNone<eShopType>(_book.main_type);
    _book.saleType = ParseOrNone<eShopSaleType>(_book.sale_type);
    _book.buyLimitType = ParseOrNone<eShopBuyLimitType>(_book.buy_limit_type);
    _book.priceType = ParseOrNone<eShopPriceType>(_book.price_type);
    // The cell has two meanings. "ADS" sets priceType and leaves priceItemType at none; the name
    // of a kind of goods does the reverse. If both stay none, CheckBook reports a missing price.
    if (_book.priceType == eShopPriceType::none)
        _book.priceItemType = ParseOrNone<eItemType>(_book.price_type);
}

void Shop::CheckBook(const Book& _book)
{
    TableInfo::Expect(_book.shopType != eShopType::none, "a tab in main_type");
    TableInfo::Expect(_book.priceType != eShopPriceType::none || _book.priceItemType != eItemType::none, "a price");
    TableInfo::Expect(_book.priceType != eShopPriceType::INAPP || Iap::GetBooks().Contains(_book.iap_table_id),
                      "an id of iap.csv");
    // GetRewardItem walks both lists with one index, so a missing amount would make its at()
    // throw.
    TableInfo::Expect(_book.gain_item_type.size() == _book.gain_item_amount.size(), "an amount for each reward");
    TableInfo::Expect(!_book.gain_item_type.empty() && _book.gain_item_type.size() <= MAX_SHOWN_REWARDS,
                      "one to three rewards");
    for (const std::string& name : _book.gain_item_type)
        TableInfo::Expect(ParseEnum<eShopGainItemType>(name) || !ItemData::HasOwnId(FromText<eItemType>(name)),
                          "rewards that the wallet holds");
    // The rows and popups show the first reward; only the product that takes the ads away may have none.
    TableInfo::Expect(_book.id == REMOVE_ADS_ID || std::ranges::any_of(_book.gain_item_type,
                                                                       [](const std::string& _name) {
                                                                           return ParseOrNone<eItemType>(_name) !=
                                                                                  eItemType::none;
                                                                       }),
                      "a reward that the wallet holds");
    if (_book.shopType == eShopType::exchange) {
        const std::vector<int> exchanges = GetIDs(eShopType::exchange);
        // The position in table order counts, since the exchange tab fills its entries by that
        // index. Positions 0 to 2 pass; a fourth exchange has position 3 and is reported.
        TableInfo::Expect(std::ranges::find(exchanges, _book.id) - exchanges.begin() < MAX_EXCHANGE_CNT,
                          Format("at most {0} exchanges, as the exchange tab has entries", MAX_EXCHANGE_CNT));
    }
    TableInfo::ExpectSprite(GetIconPath(_book.icon_name));
    if (_book.saleType == eShopSaleType::conditional)
        TableInfo::ExpectSprite(GetIconPath(_book.crm_icon_name));
    if (_book.badge_id > 0)
        TableInfo::ExpectText(_book.badge_id);
    // Elsewhere a limit of 0 means unlimited and a time of 0 means no end; an offer may have
    // neither.
    if (_book.saleType == eShopSaleType::conditional)
        TableInfo::Expect(_book.buy_limit_cnt > 0 && _book.display_sec > 0, "a limit and a time for an offer");
}

std::vector<Shop::Data> Shop::ToRecord()
{
    return GetState().m_Datas.ToVector();
}

void Shop::FromRecord(const std::vector<Data>& _records)
{
    GetState().m_Datas = KnownRecords<Shop>(_records);
}

std::vector<int> Shop::GetIDs(eShopType _shopType)
{
    return FindIDs(&Book::shopType, _shopType);
}

std::vector<int> Shop::GetIDs(eShopSaleType _saleType)
{
    return FindIDs(&Book::saleType, _saleType);
}

std::vector<int> Shop::GetDisplayableIDs(eShopType _shopType, int _subType)
{
    std::vector<int> ids = GetIDs(_shopType);
    std::erase_if(ids, [&](int _id) {
        const Book& book = GetBook(_id);
        // Products of no sale type skip the test, so they stay listed when sold out and their
        // button says so. For event products the test may also renew the count.
        return book.sub_type != _subType || (book.saleType != eShopSaleType::none && !IsEnableBuy(_id));
    });
    // Stable, so that products with the same order keep their table order.
    std::stable_sort(ids.begin(), ids.end(), [](int _a, int _b) { return GetBook(_a).order < GetBook(_b).order; });
    return ids;
}

std::string Shop::GetName(int _id)
{
    const Book& book = GetBook(_id);
    const std::string name = Localize::Get(book.name_id);
    const auto trigger = ParseOrNone<eShopOpenConditionType>(book.condition);
    if (book.saleType != eShopSaleType::conditional || trigger == eShopOpenConditionType::none)
        return name;
    const int textId = trigger == eShopOpenConditionType::lv_reached ? TEXT_LEVEL : TEXT_STAGE;
    return Format("{0}\n{1}", name, Localize::Get(textId, book.condition_val));
}

std::string Shop::GetIconPath(std::string_view _iconName)
{
    // The name "gold" is a kind of goods and gives "items/gold"; a name that is no kind of goods
    // is looked for under "shop/".
    return Format(ParseEnum<eItemType>(_iconName) ? "items/{0}" : "shop/{0}", _iconName);
}

std::vector<ItemData> Shop::GetRewardItem(int _id)
{
    const Book& book = GetBook(_id);
    int percent = 100;
    if (book.shopType == eShopType::ancient)
        percent += Treasure::GetOptValue(eTreasureType::inc_ancient_coin_shop_gain_amount);

    std::vector<ItemData> items;
    for (size_t i = 0; i < book.gain_item_type.size(); ++i) {
        const std::optional<eItemType> type = ParseEnum<eItemType>(book.gain_item_type[i]);
        // Multiplied before it is divided, as whole numbers would lose small amounts: 50 with a
        // bonus of 10 is 50 * 110 / 100 = 55, while 50 / 100 would be 0. For gold the bonus
        // lengthens the time.
        const BigInteger amount = book.gain_item_amount.at(i) * percent / 100;
        // A reward that is no kind of goods, such as remove_ads, is left out, so the result can be
        // shorter than the row's list. Gold's seconds are divided by 60 first: 3600 is passed on
        // as 60.
        if (type)
            items.emplace_back(*type, type == eItemType::gold ? GameData::GetOfflineGold(amount.ToInt() / 60) : amount);
    }
    return items;
}

} // namespace Kel
