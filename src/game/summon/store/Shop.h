#pragma once

#include "engine/core/Callback.h"
#include "game/data/ItemData.h"
#include "game/data/RecordMap.h"
#include "game/data/Table.h"

namespace Kel {

class StampMend;

/// The tab.
KEL_ENUM(eShopType, none, package, goods, ancient, exchange, max)
KEL_ENUM(eShopSaleType, none, conditional, event_period, max)
KEL_ENUM(eShopBuyLimitType, none, account, daily, weekly, monthly, event_period, max)
KEL_ENUM(eShopOpenConditionType, none, lv_reached, stage_clear, max)
/// None for a product that costs goods of the wallet.
KEL_ENUM(eShopPriceType, none, FREE, INAPP, ADS, max)
KEL_ENUM(eShopGainItemType, none, remove_ads, max)

/// The store's catalogue: what is on sale now, how often it may be bought, and what buying it does.
class Shop : public Table<Shop>, public Saved<Shop> {
public:
    static constexpr std::string_view FILE_NAME = "Shop.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Shop";
    static constexpr int REMOVE_ADS_ID = 1011;
    /// The exchanges that the exchange tab has entries for.
    static constexpr int MAX_EXCHANGE_CNT = 3;

    struct Book {
        int id = 0;
        /// Above 0, a conditional offer may open.
        int used_type = 0;
        std::string name_ko;
        int name_id = 0;
        std::string icon_name;
        std::string crm_icon_name;
        std::string main_type;
        int sub_type = 0;
        int order = 0;
        int badge_id = 0;
        int efficiency = 0;
        std::string sale_type;
        std::string buy_limit_type;
        /// 0 for no limit.
        int buy_limit_cnt = 0;
        std::string condition;
        int condition_val = 0;
        /// How long an offer stays; 0 for ever.
        int display_sec = 0;
        std::vector<std::string> gain_item_type;
        /// Gold is given as seconds of offline earnings.
        std::vector<BigInteger> gain_item_amount;
        /// An eShopPriceType, or the goods that are paid.
        std::string price_type;
        int price_amount = 0;
        std::string iap_table_id;
        KEL_FIELDS(id, used_type, name_ko, name_id, icon_name, crm_icon_name, main_type, sub_type, order, badge_id,
                   efficiency, sale_type, buy_limit_type, buy_limit_cnt, condition, condition_val, display_sec,
                   gain_item_type, gain_item_amount, price_type, price_amount, iap_table_id)

        eShopType shopType = eShopType::none;
        eShopSaleType saleType = eShopSaleType::none;
        eShopBuyLimitType buyLimitType = eShopBuyLimitType::none;
        eShopPriceType priceType = eShopPriceType::none;
        eItemType priceItemType = eItemType::none;
    };
    using Books = OrderedMap<int, Book>;
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        /// When the offer opened; 0 if it never has.
        int64_t start_display_ticks = 0;
        int total_buy_cnt = 0;
        /// In the current period of the limit.
        int buy_cnt = 0;
        int64_t buy_ticks = 0;
        KEL_FIELDS(id, start_display_ticks, total_buy_cnt, buy_cnt, buy_ticks)
    };
    struct State {
        RecordMap<Data> m_Datas;
        Action m_CrmOpened;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    // The catalogue

    static int MaxBookCount() { return MAX_BOOK_CNT(); }
    /// An empty row for an id without one.
    static const Book& GetBook(int _id) { return GetBooks().Get(_id); }
    /// Both in table order.
    static std::vector<int> GetIDs(eShopType _shopType);
    static std::vector<int> GetIDs(eShopSaleType _saleType);
    /// In display order. Offers and event products drop out when they are sold out; others stay.
    static std::vector<int> GetDisplayableIDs(eShopType _shopType, int _subType);
    static std::string GetName(int _id);
    /// The sprite of an icon_name or crm_icon_name, which may also be the name of a kind of goods.
    static std::string GetIconPath(std::string_view _iconName);
    /// The kind is none for a product that costs no goods.
    static ItemData GetPrice(int _id) { return {GetBook(_id).priceItemType, GetBook(_id).price_amount}; }
    static std::vector<ItemData> GetRewardItem(int _id);

    // Limits and periods (Shop.Limits.cpp)

    static Data Get(int _id);
    static void Set(int _id, const Data& _data);
    /// With the treasures' bonus on exchanges.
    static int GetBuyLimitCnt(int _id);
    static int GetRemainBuyCnt(int _id) { return GetBuyLimitCnt(_id) - Get(_id).buy_cnt; }
    static int GetTotalUsedCnt(int _id) { return Get(_id).total_buy_cnt; }
    static bool IsOpen(int _id);
    static bool IsEnableBuy(int _id);
    /// True for all but event products outside their window. A new window renews the limit.
    static bool CheckOpenEvent(int _id);
    static int64_t GetRemainEventSec(int _id);
    static int64_t GetRemainDisplaySec(int _id);
    /// Renews the limits whose period is over. The caller saves.
    static void ResetDaily();
    /// The offers' windows and the purchases' periods, after a clock was set back.
    static bool MendStamps(const StampMend& _mend);
    static void CheckLimitDay(int _id);

    // Buying and offers (Shop.Buying.cpp)

    /// The whole purchase. The callback runs when the player has closed the reward.
    static void CheckBuy(int _id, Action _callback);
    /// Pays for an exchange and shows its reward; false when the player was told why not.
    static bool CheckExchange(int _id);
    /// Counts a purchase and saves; the caller grants the rewards.
    static std::vector<ItemData> ApplyBuy(int _id);
    static bool IsBuyRemoveAds() { return Get(REMOVE_ADS_ID).buy_cnt > 0; }

    /// Opens the lowest offer that the value has reached, unless one of the same trigger is still running.
    static void CheckOpenCondition(eShopOpenConditionType _type, int _value, bool _popup);
    /// Both triggers, with the player's level and best stage.
    static void CheckOpenConditions();
    /// Called when an offer has opened or something was bought for money.
    static Action& CrmOpened();

private:
    /// The offers of each trigger are listed on the first check of that trigger, and again after the catalogue.
    static void ForgetConditionTypeIDs();
};

} // namespace Kel
