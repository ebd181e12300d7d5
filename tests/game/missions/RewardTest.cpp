/*
 * Checks that the reward popup pays on Show while its cells appear later, and that the event chart
 * is read field by field with bad values passed over.
 */
#include "game/missions/MissionsTest.h"
#include "game/missions/events/ChuseokEvent.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/missions/rewards/ScrollItemReward.h"

namespace Kel {

using RewardTest = MissionsTest;

TEST_F(RewardTest, ThePopupGrantsAtOnceAndRevealsEachEntryInTurn)
{
    const std::vector<ItemData> items{{eItemType::gold, 100}, {}, {eItemType::gold, 200}, {eItemType::treasure_box, 1}};
    PopupReward& popup = Popup::Make<PopupReward>();
    popup.Show("", items);
    // No frame has run yet, so closing or losing the popup during the reveal cannot cost the
    // player the 300 gold.
    EXPECT_EQ(Held(eItemType::gold), 300);

    const auto shown = [&] {
        std::string cells;
        for (const ScrollItemReward* cell :
             popup.GetNode().Get("Rewards").As<UIVScrollFixed>().GetItems<ScrollItemReward>())
            cells += cell->IsActive() ? "x" : "-";
        return cells;
    };
    EXPECT_EQ(shown(), "----");
    RunFor(0.15f);
    EXPECT_EQ(shown(), "x---");
    RunFor(0.1f);
    // The empty second entry keeps its cell but is never revealed, and the reveal passes on to the
    // third.
    EXPECT_EQ(shown(), "x-x-");
    RunFor(0.2f);
    EXPECT_EQ(shown(), "x-xx");
}

TEST_F(RewardTest, TheEventChartKeepsWhatDoesNotParseAndReplacesTheProducts)
{
    const Json row = Json::Parse(R"({"start_date":{"S":" 2027-09-01T00:00:00Z "},"expiration_date":{"S":"soon"},
        "drop_chance":{"S":"often"},"daily_max_coin":{"S":"500"},"product":{"S":"[{\"id\":4,\"need_coin\":\"30\"}]"}})");
    ChuseokEvent::ReadRow(row);
    // Reading the same row twice must leave one product, not two.
    ChuseokEvent::ReadRow(row);
    EXPECT_EQ(ChuseokEvent::StartDate, DateTime::FromDate(2027, 9, 1));
    // "often" is no number, so the chance stays at the value it had before.
    EXPECT_EQ(ChuseokEvent::DropChance, 0.2f);
    EXPECT_EQ(ChuseokEvent::DailyMaxCoin, 500);
    ASSERT_EQ(ChuseokEvent::m_Products.size(), 1u);
    EXPECT_EQ(ChuseokEvent::m_Products[0].need_coin, "30");
}

} // namespace Kel
