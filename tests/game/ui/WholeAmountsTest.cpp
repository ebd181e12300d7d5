/*
 * Plays through the real screens with scripted taps and waits, then reads the labels by name and
 * compares their texts with fully written amounts. Each screen is also searched for layout
 * problems, since a long number must fit its label and not merely be correct. The fixture prepares
 * a store with one large gain and enters the game before each test.
 */
#include "engine/records/Format.h"
#include "engine/ui/Text.h"
#include "game/battle/drops/AcquiredItemInfoMgr.h"
#include "game/battle/tables/Stage.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/missions/offline/PopupOfflineReward.h"
#include "game/missions/rewards/PopupItemDisplay.h"
#include "game/online/OnlineTest.h"
#include "game/summon/store/Shop.h"

namespace Kel {
namespace {

/// Where an amount is read in full, every digit shows, grouped by thousands, and the label shrinks to hold it.
class WholeAmountsTest : public OnlineTest {
protected:
    // A unit letter would read as "1.98B".
    static constexpr int64_t AMOUNT = 1'988'856;

    WholeAmountsTest()
    {
        // The table has to be in place before Enter starts the game. Only row 1004, the one of
        // sub_type 1, gains the large amount; the three of sub_type 3 gain 1 each, so they cannot
        // satisfy the store's check by accident.
        UseTable<Shop>("id,name_id,icon_name,main_type,sub_type,order,sale_type,buy_limit_type,buy_limit_cnt,"
                       "gain_item_type,gain_item_amount,price_type,price_amount\n"
                       "1001,2701002,ruby_1,package,3,1,none,daily,3,ruby,1,FREE,0\n"
                       "1002,2701002,ruby_1,package,3,2,none,daily,3,ruby,1,FREE,0\n"
                       "1003,2701002,ruby_1,package,3,3,none,daily,3,ruby,1,FREE,0\n"
                       "1004,2701002,ruby_1,package,1,1,none,daily,3,ruby,1988856,FREE,0\n");
        Enter();
    }

    /// The texts of the labels of that name that are on screen.
    static std::vector<std::string> Shown(std::string_view _name)
    {
        std::vector<std::string> texts;
        // Nodes of that name without a Text are passed over, so the result can be shorter than the
        // number of entries found, or empty.
        for (const ScreenReader::Entry& entry : ScreenReader().FindAll(_name))
            if (const Text* label = entry.node->GetComponent<Text>())
                texts.push_back(label->Get());
        return texts;
    }

    static void ExpectTidy(std::string_view _where)
    {
        EXPECT_THAT(ScreenReader().FindProblems(), testing::IsEmpty()) << _where;
    }
};

TEST_F(WholeAmountsTest, TheFeedTheGoodsAndTheStoreShowEveryDigit)
{
    AcquiredItemInfoMgr::Instance->Show({eItemType::gold, AMOUNT});
    Do("run 0.2");
    EXPECT_THAT(Shown("Amount"), testing::Contains("+1,988,856"));

    // Of a kind that no monster drops meanwhile.
    Item::Set("", eItemType::rune, AMOUNT);
    Popup::Make<PopupItemDisplay>().Show();
    Do("run 0.5");
    EXPECT_THAT(Shown("Count"), testing::Contains("1,988,856"));
    ExpectTidy("goods");
    // The popup has to be closed and given time to go before the menu behind it can be tapped.
    Do("back\nrun 0.5");

    Do("tap Menu#6/Touch\nrun 0.5\ntap StoreTabs/Tab2\nrun 0.5");
    EXPECT_THAT(Shown("Gain1/Count"), testing::Contains("1,988,856"));
    ExpectTidy("store");
}

TEST_F(WholeAmountsTest, TheRatesAwayAndTheBonusGoldShowEveryDigitOfTheLastStage)
{
    // Set before the popup is made, because the rates it shows are compared with those of this
    // stage's book.
    User::Instance().best_stage = 300;

    PopupOfflineReward& away = Popup::Make<PopupOfflineReward>();
    away.Show(1, nullptr);
    Do("run 0.5");
    const Stage::Book& stage = Stage::GetBook(300);
    EXPECT_EQ(away.GetNode().Get("GoldRate/Count").As<Text>().Get(), stage.offline_gold.ToString() + "/m");
    EXPECT_EQ(away.GetNode().Get("ExpRate/Count").As<Text>().Get(), stage.offline_exp.ToString() + "/m");
    ExpectTidy("away");
    Do("tap OK\nrun 1");

    // The bonus label is looked for only after this long stretch of play, once the popup of the
    // time away is gone.
    Do("run 185");
    const BigInteger bonus = GameData::GetOfflineGold(30);
    // Guards the test itself: with fewer than seven digits the amount would not show whether large
    // numbers are written out.
    ASSERT_GT(bonus, 999'999);
    // Asks for exactly one label with this text, where the other checks accept any number of
    // labels as long as one matches.
    EXPECT_THAT(Shown("BonusTime/Label"), testing::ElementsAre(Format("+{0:#,#0}", bonus)));
    ExpectTidy("bonus");
}

} // namespace
} // namespace Kel
