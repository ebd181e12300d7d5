/*
 * Buys diamonds in the running game through scripted taps, and checks what is granted, when the
 * clock stops and how long the indicator shows. The fixture enters the game, opens a tab of the
 * store and notes the diamonds held, which Gained() later subtracts. Each purchase begins with a
 * tap on Buy that brings up the payment popup, and the answer given there decides whether anything
 * is granted.
 */
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/online/OnlineTest.h"
#include "game/summon/store/Iap.h"
#include "game/summon/store/Shop.h"
#include "game/ui/popups/PopupIndicator.h"

namespace Kel {

namespace {

/// Buys the first product of the diamonds' list in the running game.
class PurchaseTest : public OnlineTest {
protected:
    PurchaseTest()
    {
        Enter();
        Do("tap Menu#6/Touch\nrun 0.5\ntap StoreTabs/Tab3\nrun 0.5");
        m_diaBefore = Item::Get(eItemType::dia);
    }

    void OpenSheet() { Do("tap Gems/Products1/Row1/Buy\nuntil PopupTestPayment 5\nrun 0.3"); }
    BigInteger Gained() const { return Item::Get(eItemType::dia) - m_diaBefore; }
    static int ProductId() { return Shop::GetDisplayableIDs(eShopType::goods, 1).at(0); }

    static void ExpectRunning()
    {
        EXPECT_EQ(Clock::TimeScale(), 1);
        EXPECT_FALSE(PopupIndicator::IsShowing());
    }

    BigInteger m_diaBefore;
};

TEST_F(PurchaseTest, TheFirstIsDoubledAndEachIsGrantedOnceEvenIfTheGameDies)
{
    const BigInteger amount = Shop::GetRewardItem(ProductId()).at(0).amount;
    const Iap::Book product = Iap::GetBook(Shop::GetBook(ProductId()).iap_table_id);
    OpenSheet();
    EXPECT_EQ(Clock::TimeScale(), 0);
    Do("tap PopupTestPayment/Pay\nrun 1\ntap PopupReward/OK\nrun 0.3");
    // The first purchase gives twice the amount and the one below adds it once, so the count goes
    // from 2 to 3 amounts.
    EXPECT_EQ(Gained(), 2 * amount);
    ExpectRunning();

    OpenSheet();
    // The game dies before the reward's OK is tapped, so the grant must not depend on that tap.
    Do("tap PopupTestPayment/Pay\nrun 0.1");
    Crash();
    Enter();
    EXPECT_EQ(Gained(), 3 * amount);
    // Two purchases count twice here: the doubling applies to the diamonds, not to the coins or
    // the sum paid.
    EXPECT_EQ(Item::Get(eItemType::ancient_coin), 2 * product.gain_ancient_coin);
    EXPECT_DOUBLE_EQ(User::TotalPaymentAmount(), 2 * ParseDouble(product.price));
}

// The indicator lies under the store's sheet, and stays a tenth of a second after a confirmed purchase.
TEST_F(PurchaseTest, TheIndicatorOutlastsAConfirmedPurchaseByATenthOfASecond)
{
    OpenSheet();
    Do("tap PopupTestPayment/Pay\nrun 0.08");
    EXPECT_TRUE(PopupIndicator::IsShowing());
    EXPECT_EQ(Clock::TimeScale(), 1);
    // 0.08 + 0.05 seconds is 0.13, past the tenth for which the indicator stays.
    Do("run 0.05");
    EXPECT_FALSE(PopupIndicator::IsShowing());

    // A request that starts meanwhile keeps it.
    Do("tap PopupReward/OK\nrun 0.3");
    OpenSheet();
    Do("tap PopupTestPayment/Pay\nrun 0.05");
    PopupIndicator::Instance().Show();
    Do("run 0.2");
    EXPECT_TRUE(PopupIndicator::IsShowing());
}

TEST_F(PurchaseTest, OneThatDoesNotGoThroughGrantsNothingAndLeavesTheGameRunning)
{
    const std::pair<const char*, int> ways[] = {
        {"tap PopupTestPayment/Cancel", 1200027}, {"back", 1200027}, {"tap PopupTestPayment/Fail", 1200028}};
    for (const auto& [answer, textId] : ways) {
        SCOPED_TRACE(answer);
        OpenSheet();
        Do(answer);
        Do("run 0.5");
        EXPECT_THAT(TopPopupText(), Says(textId));
        Do("back\nrun 0.3");
        ExpectRunning();
    }

    // The network goes while the token is being checked.
    Do("tap Gems/Products1/Row1/Buy\nnetwork off\nrun 0.5\nnetwork on");
    // Three tries at most, so that a popup that keeps returning cannot hold the test here.
    for (int popup = 0; popup < 3 && Popup::IsShowing(); ++popup)
        Do("back\nrun 0.5");
    ExpectRunning();
    EXPECT_EQ(Gained(), 0);
    EXPECT_EQ(Shop::GetTotalUsedCnt(ProductId()), 0);
}

} // namespace

} // namespace Kel
