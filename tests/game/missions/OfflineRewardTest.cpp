/*
 * Checks that the time-away popup pays by the best stage's row, clears the stored time and calls
 * back once however it is closed.
 */
#include "game/battle/tables/Stage.h"
#include "game/missions/MissionsTest.h"
#include "game/missions/offline/PopupOfflineReward.h"

namespace Kel {

using OfflineRewardTest = MissionsTest;

TEST_F(OfflineRewardTest, ItPaysTheBestStagesRatesAsItOpensAndClosesOnce)
{
    UseTable<Stage>("id,offline_gold,offline_exp,offline_growth_stone,offline_weapon_soul\n1,1,1,1,1\n2,1e3,20,3,4\n");
    User::Instance().best_stage = 2;
    User::Instance().total_offline_sec = 7500;
    int closed = 0;
    PopupOfflineReward& popup = Popup::Make<PopupOfflineReward>();
    popup.Show(125, [&] { ++closed; });
    EXPECT_THAT(popup.GetNode().Get("Time").As<Text>().Get(), testing::HasSubstr("2h 5m"));

    RunFor(1);
    // Both ways of closing are used with no frame between them, yet the callback may run only
    // once.
    popup.ClickNext();
    popup.ClickBack();
    RunFor(1);
    EXPECT_EQ(closed, 1);

    Restart();
    EXPECT_EQ(User::Instance().total_offline_sec, 0);
    // 125 minutes at row 2's rates give 125 * 1000 gold, 125 * 20 exp, 125 * 3 growth stones and
    // 125 * 4 souls.
    EXPECT_EQ(Held(eItemType::gold), 125'000);
    EXPECT_EQ(Held(eItemType::exp), 2500);
    EXPECT_EQ(Held(eItemType::growth_stone), 375);
    for (const eEquipType weapon : WEAPON_TYPES)
        EXPECT_EQ(Held(SoulOf(weapon)), 500);
}

} // namespace Kel
