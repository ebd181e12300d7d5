/*
 * Carries out purchases and exchanges, and opens timed offers. CheckBuy picks a path by the kind
 * of price; each path that succeeds calls ApplyBuy to count the purchase, then hands the items to
 * PopupReward and StoreReport. CheckOpenCondition starts at most one offer per call by stamping
 * its start time, then raises CrmOpened. Counts, start times and that signal live in the shared
 * shop state, while the lists of offers per trigger are cached here and must be dropped with the
 * catalogue.
 */
#include "game/summon/store/Shop.h"

#include "game/core/Localize.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/online/ServerClock.h"
#include "game/summon/store/Iap.h"
#include "game/summon/store/PopupShopCRM.h"
#include "game/summon/store/StoreReport.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

namespace {

constexpr int TEXT_PURCHASED = 6018;
constexpr int TEXT_EXCHANGED = 6026;
constexpr int TEXT_CANNOT_BUY = 6027;
constexpr int TEXT_CANNOT_EXCHANGE = 6028;
constexpr int TEXT_LEVEL_OFFER = 1410004;
constexpr int TEXT_STAGE_OFFER = 1410005;

void Grant(int _id, const std::vector<ItemData>& _items, Action _onClose)
{
    Popup::Make<PopupReward>().Show(StoreReport::Label(_id), Localize::Get(TEXT_PURCHASED), _items,
                                    std::move(_onClose));
}

void GiveAway(int _id, Action _callback)
{
    const std::vector<ItemData> items = Shop::ApplyBuy(_id);
    Grant(_id, items, std::move(_callback));
    StoreReport::Given(_id, items);
}

void SellForGoods(int _id, Action _callback)
{
    const ItemData price = Shop::GetPrice(_id);
    // A refused price ends here: nothing is counted or granted and _callback does not run, which
    // is what keeps PopupShopAncientCoin open.
    if (!Item::Check(StoreReport::Label(_id), price.type, price.amount, true, true))
        return;
    const std::vector<ItemData> items = Shop::ApplyBuy(_id);
    Grant(_id, items, std::move(_callback));
    StoreReport::Traded(_id, items);
}

void SellForVideo(int _id, const Action& _callback)
{
    // This searches for a piece of text, so "ruby,dia" picks the dia placement and "ruby" alone
    // the other. A type whose name merely contains dia would match too.
    const bool givesDia = Join(Shop::GetBook(_id).gain_item_type, ",").find("dia") != std::string::npos;
    const auto placement = givesDia ? eRewardAdsSkipType::free_shop_dia : eRewardAdsSkipType::free_shop_ruby;
    // The product is counted and granted in the callback, not when the video is requested.
    User::ShowRewardVideo(placement, [_id, _callback] { GiveAway(_id, _callback); });
}

void CompletePurchase(int _id, std::string_view _price, std::string_view _orderId, const Action& _callback)
{
    const Shop::Book& book = Shop::GetBook(_id);
    const std::vector<ItemData> rewards = Shop::ApplyBuy(_id);
    // A second vector, because insert must not take its range from the vector it grows.
    std::vector<ItemData> items = rewards;
    // ApplyBuy has already counted this purchase, so a first one is at 1 here, not 0. A reward of
    // 100 is then listed twice.
    if (book.shopType == eShopType::goods && Shop::GetTotalUsedCnt(_id) <= 1)
        items.insert(items.end(), rewards.begin(), rewards.end());
    // Added after the doubling, so the coins come once: a first purchase of 100 with 5 coins gives
    // 100, 100 and 5.
    items.emplace_back(eItemType::ancient_coin, Iap::GetBook(book.iap_table_id).gain_ancient_coin);

    // The next offer is looked for when the reward popup closes, so its announcement does not
    // compete with the reward. isOffer is copied so that the row need not outlive this call.
    Grant(_id, items, [isOffer = book.saleType == eShopSaleType::conditional, _callback] {
        if (isOffer) {
            Shop::CheckOpenConditions();
            Shop::CrmOpened()();
        }
        _callback();
    });
    StoreReport::Bought(_id, items, _price, _orderId);
    // Also raised right away, so listeners learn of the purchase without waiting for the popup to
    // close.
    Shop::CrmOpened()();
}

/// The offers of each trigger, lowest trigger value first, as the catalogue lists them.
Lazy<std::map<eShopOpenConditionType, std::vector<int>>> m_ConditionTypeIDs;

const std::vector<int>& GetConditionTypeIDs(eShopOpenConditionType _type)
{
    // A catalogue cleared since is read first, which forgets the lists made of the one before.
    Shop::GetBooks();
    std::map<eShopOpenConditionType, std::vector<int>>& cache = m_ConditionTypeIDs.Get();
    if (const auto found = cache.find(_type); found != cache.end())
        return found->second;

    std::vector<int> ids = Shop::GetIDs(eShopSaleType::conditional);
    // The condition is searched as text, so a row that names several triggers lands in the list of
    // each.
    std::erase_if(ids,
                  [_type](int _id) { return Shop::GetBook(_id).condition.find(ToName(_type)) == std::string::npos; });
    // FindOfferToOpen takes the first match, so this order decides which offer opens. Being
    // stable, it keeps equal values as the catalogue lists them: 30, 10, 10 becomes both tens in
    // their old order, then 30.
    std::stable_sort(ids.begin(), ids.end(),
                     [](int _a, int _b) { return Shop::GetBook(_a).condition_val < Shop::GetBook(_b).condition_val; });
    // The reference survives lists added for other triggers, as map entries do not move, but not
    // ForgetConditionTypeIDs.
    return cache[_type] = std::move(ids);
}

std::optional<int> FindOfferToOpen(eShopOpenConditionType _type, int _value)
{
    // A copy: opening an offer raises listeners that may read the catalogue again.
    const std::vector<int> ids = GetConditionTypeIDs(_type);
    const DateTime now = ServerClock::UtcTime();
    for (const int id : ids) {
        const Shop::Book& book = Shop::GetBook(id);
        const Shop::Data data = Shop::Get(id);
        // At a value of 20, an offer for 30 is passed over, as is one bought up to its limit.
        if (book.condition_val > _value || data.buy_cnt >= book.buy_limit_cnt)
            continue;

        const DateTime start{data.start_display_ticks};
        // No start time means the offer has not been opened yet. With a used_type of 0 it is not
        // opened at all.
        if (start.Ticks <= 0 && book.used_type > 0)
            return id;
        // An offer still running ends the search, so none after it opens alongside. With a
        // display_sec of 3600, one started at 12:00 blocks up to and including 13:00; later the
        // search moves past it.
        if (start.Ticks > 0 && book.display_sec > 0 && now >= start && now <= start.AddSeconds(book.display_sec))
            break;
    }
    return std::nullopt;
}

} // namespace

void Shop::CheckBuy(int _id, Action _callback)
{
    const Book& book = GetBook(_id);
    // The item price is tested before priceType, so a row with a priceItemType goes to
    // SellForGoods whatever its priceType says.
    if (!IsEnableBuy(_id))
        Toast::Instance().Show(Localize::Get(TEXT_CANNOT_BUY));
    else if (book.priceItemType != eItemType::none)
        SellForGoods(_id, _callback);
    else if (book.priceType == eShopPriceType::FREE)
        GiveAway(_id, _callback);
    else if (book.priceType == eShopPriceType::ADS)
        SellForVideo(_id, _callback);
    else if (book.priceType == eShopPriceType::INAPP)
        Iap::Purchase(Iap::GetProductID(book.iap_table_id),
                      [_id, _callback](std::string_view _price, std::string_view _orderId) {
                          // The row is looked up again from its id, so no reference to it is held
                          // while the store is open.
                          CompletePurchase(_id, _price, _orderId, _callback);
                      });
}

bool Shop::CheckExchange(int _id)
{
    const Book& book = GetBook(_id);
    if (!IsEnableBuy(_id)) {
        Toast::Instance().Show(Localize::Get(TEXT_CANNOT_EXCHANGE));
        return false;
    }
    if (!Item::Check(book.name_ko, book.priceItemType, book.price_amount, true, true))
        return false;

    // Reached only once the price was accepted. A ticket or soul exchange advances its own mission
    // besides the general one, and a single Save covers both.
    Mission::AddProgress(eMissionType::use_shop_exchange, 1);
    if (book.priceItemType == eItemType::dungeon_ticket)
        Mission::AddProgress(eMissionType::exchage_ticket_to_opal, 1);
    if (book.priceItemType == eItemType::all_weapon_soul)
        Mission::AddProgress(eMissionType::exchage_soul_to_opal, 1);
    Mission::Save(true);

    const std::vector<ItemData> items = ApplyBuy(_id);
    Popup::Make<PopupReward>().Show(book.name_ko, Localize::Get(TEXT_EXCHANGED), items);
    StoreReport::Traded(_id, items);
    return true;
}

// Checks no limit and takes no price, so callers must settle both first. The rewards are only
// returned; passing them on is the caller's part.
std::vector<ItemData> Shop::ApplyBuy(int _id)
{
    Data& data = GetState().m_Datas.Edit(_id);
    ++data.total_buy_cnt;
    ++data.buy_cnt;
    data.buy_ticks = ServerClock::UtcTime().Ticks;
    Save(true);
    return GetRewardItem(_id);
}

void Shop::CheckOpenCondition(eShopOpenConditionType _type, int _value, bool _popup)
{
    const std::optional<int> id = FindOfferToOpen(_type, _value);
    if (!id)
        return;
    // From here on FindOfferToOpen finds a start time, so the same offer is not returned as
    // unopened again.
    GetState().m_Datas.Edit(*id).start_display_ticks = ServerClock::UtcTime().Ticks;
    CrmOpened()();
    Save(true);

    // Every trigger but lv_reached gets the stage text, so a new one needs its own case here.
    const int textId = _type == eShopOpenConditionType::lv_reached ? TEXT_LEVEL_OFFER : TEXT_STAGE_OFFER;
    if (_popup)
        Popup::Make<PopupShopCRM>().Show(GetName(*id), Localize::Get(textId, GetBook(*id).condition_val));
}

void Shop::ForgetConditionTypeIDs()
{
    // The lists hold ids filtered and sorted by the rows of one catalogue, so they are worthless
    // once it is read anew.
    m_ConditionTypeIDs.Get().clear();
}

void Shop::CheckOpenConditions()
{
    // Level and stage are tried separately, so one call can open and announce two offers.
    CheckOpenCondition(eShopOpenConditionType::lv_reached, User::GetLv(), true);
    CheckOpenCondition(eShopOpenConditionType::stage_clear, User::Instance().best_stage, true);
}

Action& Shop::CrmOpened()
{
    return GetState().m_CrmOpened;
}

} // namespace Kel
