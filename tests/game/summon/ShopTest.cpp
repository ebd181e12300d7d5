/*
 * Checks the shop's rules against small tables written into the tests: buying limits and their
 * renewal, prices, exchanges, offers that open on a condition, event windows, rewards and the
 * order of lists. The fixture loads a catalogue in which each product stands for one rule, and
 * some tests replace it with their own. Time comes from the server's clock, which a test sets
 * before it buys or asks. Where saving matters, Restart() comes between the purchase and the
 * check.
 */
#include "game/summon/store/Shop.h"
#include "game/data/GameData.h"
#include "game/online/NetworkMgr.h"
#include "game/online/ServerClock.h"
#include "game/summon/SummonScreenTest.h"
#include "game/summon/store/Iap.h"
#include "game/ui/popups/PopupIndicator.h"

namespace Kel {

namespace {

using enum eItemType;

class ShopTest : public SummonScreenTest {
protected:
    ShopTest()
    {
        UseTable<Iap>("id,gain_ancient_coin,google_pid,product_type,price\nsmall,50,kel.small,Consumable,4.99");
        // Offer 12 is listed before offer 11 on purpose: the lower id has to open first whatever
        // the order of the rows.
        UseTable<Shop>("id,name_id,main_type,sale_type,buy_limit_type,buy_limit_cnt,used_type,condition,condition_val,"
                       "display_sec,gain_item_type,gain_item_amount,price_type,price_amount,iap_table_id\n"
                       "1,6018,package,none,daily,1,0,,0,0,ruby,5,dia,10,\n"
                       "2,6018,package,none,weekly,1,0,,0,0,ruby,5,FREE,0,\n"
                       "3,6018,package,none,monthly,1,0,,0,0,ruby,5,FREE,0,\n"
                       "4,6018,package,event_period,event_period,1,0,,0,0,ruby,5,FREE,0,\n"
                       "5,6018,goods,none,none,0,0,,0,0,cash_dia,100,INAPP,0,small\n"
                       "6,6018,exchange,none,daily,1,0,,0,0,ruby,5,all_weapon_soul,10,\n"
                       "12,6018,package,conditional,account,1,1,lv_reached,20,100,ruby,5,FREE,0,\n"
                       "11,6018,package,conditional,account,1,1,lv_reached,10,100,ruby,5,FREE,0,");
    }

    static void SetServerTime(std::string_view _time) { ServerClock::Synchronize(DateTime::TryParse(_time).value()); }

    // Builds a row as the event chart delivers it, with each cell wrapped in an object under the
    // key "S".
    static Json EventRow(const char* _id, const char* _start, const char* _end)
    {
        const auto cell = [](const char* _text) { return Json::Object().Set("S", _text); };
        return Json::Object()
            .Set("shop_id", cell(_id))
            .Set("start_date", cell(_start))
            .Set("expiration_date", cell(_end));
    }
};

TEST_F(ShopTest, LimitsRenewByTheServersDayWeekAndMonth)
{
    // One purchase, and the moment at which the daily reset runs after it. The week turns between
    // Saturday the 9th and Sunday the 10th, so a purchase on the 10th is still held on Saturday
    // the 16th. The last case falls in January again, a year later: comparing the number of the
    // month alone would miss it.
    struct Case {
        int id;
        const char* bought;
        const char* reset;
        bool isRenewed;
    };
    // The 9th of January 2027 is a Saturday.
    const Case cases[] = {{1, "2027-01-09T23:00:00Z", "2027-01-10T00:00:01Z", true},
                          {2, "2027-01-09T23:00:00Z", "2027-01-10T00:00:01Z", true},
                          {2, "2027-01-10T00:00:00Z", "2027-01-16T00:00:01Z", false},
                          {3, "2027-01-01T00:00:00Z", "2027-01-31T00:00:01Z", false},
                          {3, "2027-01-31T23:00:00Z", "2027-02-01T00:00:01Z", true},
                          {3, "2027-01-31T23:00:00Z", "2028-01-05T00:00:01Z", true}};
    for (const Case& each : cases) {
        SetServerTime(each.bought);
        Shop::ApplyBuy(each.id);
        // The limit must be used up first, or being able to buy after the reset would prove
        // nothing.
        ASSERT_FALSE(Shop::IsEnableBuy(each.id));
        SetServerTime(each.reset);
        Shop::ResetDaily();
        EXPECT_EQ(Shop::IsEnableBuy(each.id), each.isRenewed) << each.id << " bought at " << each.bought;
    }
}

TEST_F(ShopTest, APurchaseForGoodsNeedsThePriceAndStopsAtTheLimit)
{
    // No diamonds are held yet, so the price of 10 cannot be paid and the limit must stay
    // untouched.
    Shop::CheckBuy(1, nullptr);
    EXPECT_EQ(Shop::GetTotalUsedCnt(1), 0);

    // 25 diamonds would pay twice, but the daily limit of one stops the second purchase: 25 - 10 =
    // 15 are left.
    Item::Add("", dia, 25);
    Shop::CheckBuy(1, nullptr);
    Shop::CheckBuy(1, nullptr);
    Restart();
    EXPECT_EQ(Held(dia), 15);
    EXPECT_EQ(Held(ruby), 5);
    EXPECT_FALSE(Shop::IsEnableBuy(1));
}

TEST_F(ShopTest, TheSoulExchangeTakesFromEverySoul)
{
    // Adding the collective type gives 12 to each soul. The claw's then drop to 9, one short of
    // the price of 10, and that alone refuses the exchange. With one more it goes through and
    // leaves 0 claw and 12 - 10 = 2 gun souls.
    Item::Add("", all_weapon_soul, 12);
    Item::Add("", claw_soul, -3);
    EXPECT_FALSE(Shop::CheckExchange(6));
    Item::Add("", claw_soul, 1);
    EXPECT_TRUE(Shop::CheckExchange(6));
    EXPECT_EQ(Held(claw_soul), 0);
    EXPECT_EQ(Held(gun_soul), 2);
    EXPECT_EQ(Held(ruby), 5);
}

TEST_F(ShopTest, OffersOpenOneAtATimeFromTheLowest)
{
    SetServerTime("2027-01-09T00:00:00Z");
    // No offer waits for a cleared stage, and level 9 is one short of the lowest offer, so neither
    // call may open a popup.
    Shop::CheckOpenCondition(eShopOpenConditionType::stage_clear, 99, true);
    Shop::CheckOpenCondition(eShopOpenConditionType::lv_reached, 9, true);
    EXPECT_EQ(TopPopup(), "");

    // Level 25 meets both offers, yet 12 has to wait while 11 is open. With a display time of 100
    // seconds, 11 is still open at 00:01:40 and over a second later.
    for (const char* time : {"2027-01-09T00:00:00Z", "2027-01-09T00:01:40Z"}) {
        SetServerTime(time);
        Shop::CheckOpenCondition(eShopOpenConditionType::lv_reached, 25, false);
        EXPECT_TRUE(Shop::IsOpen(11));
        EXPECT_FALSE(Shop::IsOpen(12));
    }
    SetServerTime("2027-01-09T00:01:41Z");
    // With true as the last argument, the offer that opens also shows its popup, which goes away
    // by itself within seven seconds.
    Shop::CheckOpenCondition(eShopOpenConditionType::lv_reached, 25, true);
    EXPECT_FALSE(Shop::IsOpen(11));
    EXPECT_TRUE(Shop::IsOpen(12));

    EXPECT_EQ(TopPopup(), "PopupShopCRM");
    RunFor(7);
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(ShopTest, TheOffersOfATriggerFollowANewCatalogue)
{
    SetServerTime("2027-01-09T00:00:00Z");
    // This asks about the level trigger while the old catalogue is loaded, so that an answer kept
    // from it would show up below.
    Shop::CheckOpenCondition(eShopOpenConditionType::lv_reached, 5, false);
    EXPECT_FALSE(Shop::IsOpen(11));

    // Offer 13 names two triggers, parted by a bar, and needs a value of 3. Level 5 reaches that,
    // but not the 10 of offer 11.
    UseTable<Shop>("id,name_id,main_type,sale_type,buy_limit_type,buy_limit_cnt,used_type,condition,condition_val,"
                   "display_sec,gain_item_type,gain_item_amount,price_type,price_amount\n"
                   "11,6018,package,conditional,account,1,1,lv_reached,10,100,ruby,5,FREE,0\n"
                   "13,6018,package,conditional,account,1,1,stage_clear|lv_reached,3,100,ruby,5,FREE,0");
    Shop::CheckOpenCondition(eShopOpenConditionType::lv_reached, 5, false);
    EXPECT_TRUE(Shop::IsOpen(13));
    EXPECT_FALSE(Shop::IsOpen(11));
}

TEST_F(ShopTest, AnEventProductFollowsItsWindowAndSurvivesBadRows)
{
    SetServerTime("2027-01-09T12:00:00Z");
    // The row in front has an id that is not a number. It must be passed over without losing the
    // row of product 4 behind it.
    const auto serve = [](const char* _start, const char* _end) {
        NetworkMgr::SetChartJsonData("ShopEvent",
                                     Json::Array().Add(EventRow("four", "", "")).Add(EventRow("4", _start, _end)));
    };
    EXPECT_FALSE(Shop::IsOpen(4));
    serve("soon", "2027-01-10T00:00:00Z");
    EXPECT_FALSE(Shop::IsOpen(4));
    EXPECT_EQ(Shop::GetRemainEventSec(4), 0);

    // From 12:00 to the end of the window at 13:00 there are 3600 seconds.
    serve("2027-01-09T00:00:00Z", "2027-01-09T13:00:00Z");
    EXPECT_EQ(Shop::GetRemainDisplaySec(4), 3600);
    Shop::ApplyBuy(4);
    EXPECT_FALSE(Shop::IsEnableBuy(4));

    // The purchase belonged to January's window, so the new one in February allows another.
    SetServerTime("2027-02-02T00:00:00Z");
    serve("2027-02-01T00:00:00Z", "2027-02-03T00:00:00Z");
    EXPECT_TRUE(Shop::IsEnableBuy(4));
}

TEST_F(ShopTest, RewardsGiveGoldAsEarningsAndTheVideosAwayByTheirBuying)
{
    // The lists of types and amounts are matched by position and may have spaces after the commas.
    // The unknown type at the end must not spoil the two before it.
    UseTable<Shop>("id,main_type,sale_type,buy_limit_type,buy_limit_cnt,gain_item_type,gain_item_amount,price_type\n"
                   "1011,package,none,account,1,\"remove_ads, dia, nothing\",\"1, 30, 5\",FREE\n"
                   "2,goods,none,none,0,\"gold,ruby\",\"3599,7\",FREE\n");
    const std::vector<ItemData> gold = Shop::GetRewardItem(2);
    ASSERT_EQ(gold.size(), 2);
    // Gold is given as earnings over time: 3599 / 60, cut to a whole number, is 59. The rubies are
    // taken as they stand.
    EXPECT_EQ(gold[0], ItemData(eItemType::gold, GameData::GetOfflineGold(59)));
    EXPECT_EQ(gold[1], ItemData(ruby, 7));

    EXPECT_FALSE(Shop::IsBuyRemoveAds());
    Shop::CheckBuy(1011, nullptr);
    Restart();
    EXPECT_TRUE(Shop::IsBuyRemoveAds());
    EXPECT_EQ(Held(dia), 30);
}

TEST_F(ShopTest, AListKeepsItsSubTabInOrderAndDropsOnlySoldOutOffers)
{
    UseTable<Shop>("id,main_type,sub_type,order,sale_type,buy_limit_type,buy_limit_cnt,used_type,condition,"
                   "condition_val,display_sec,gain_item_type,gain_item_amount,price_type\n"
                   "1,package,1,3,none,daily,1,0,,0,0,ruby,5,FREE\n"
                   "2,package,1,1,conditional,account,1,1,lv_reached,1,0,ruby,5,FREE\n"
                   "3,package,2,2,none,none,0,0,,0,0,ruby,5,FREE\n"
                   "4,package,1,2,none,none,0,0,,0,0,ruby,5,FREE\n"
                   "5,goods,1,0,none,none,0,0,,0,0,ruby,5,FREE\n");
    // Offer 2 has not opened yet, 3 is in another sub tab and 5 is of another type. The rest go by
    // the order column, not by id: 4 has 2, and 1 has 3.
    EXPECT_EQ(Shop::GetDisplayableIDs(eShopType::package, 1), (std::vector{4, 1}));
    Shop::CheckOpenCondition(eShopOpenConditionType::lv_reached, 1, false);
    EXPECT_EQ(Shop::GetDisplayableIDs(eShopType::package, 1), (std::vector{2, 4, 1}));

    // Both are now sold out, but 1 renews daily and stays listed, while the offer 2 is dropped.
    Shop::CheckBuy(1, nullptr);
    Shop::CheckBuy(2, nullptr);
    EXPECT_EQ(Shop::GetDisplayableIDs(eShopType::package, 1), (std::vector{4, 1}));
    EXPECT_EQ(Shop::GetDisplayableIDs(eShopType::package, 2), (std::vector{3}));
}

} // namespace

} // namespace Kel
