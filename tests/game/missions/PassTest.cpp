/*
 * Checks the level pass and the quest pass: which rows are due, what a bought lane adds and what a
 * new season resets. A level pass lane covers the rows of one step, while the quest pass counts
 * points against need_pt. Restart stands between claiming and checking, so claims have to come
 * back from the save.
 */
#include "game/missions/MissionsTest.h"
#include "game/missions/passes/LvPass.h"
#include "game/missions/passes/PopupBattlePass.h"

namespace Kel {

class PassTest : public MissionsTest {
protected:
    PassTest()
    {
        // Step 2 is left out on purpose, and step 1 has two rows, at levels 5 and 10.
        UseTable<LvPass>("id,step,lv,free_item_type,free_item_cnt,pass_item_type_1,pass_item_cnt_1\n"
                         "1,1,5,gold,1,dia,10\n"
                         "2,1,10,gold,2,dia,20\n"
                         "3,3,15,gold,4,dia,40\n"
                         "4,4,20,gold,8,dia,80\n");
    }

    using Items = std::vector<ItemData>;
};

TEST_F(PassTest, ALaneBoughtLaterPaysOnlyWhatIsLeftOfItsOwnStep)
{
    const PassLane lane(PassLane::eType::level, 1);
    User::SetLv(5);
    EXPECT_FALSE(LvPass::IsStepOpened(2));
    EXPECT_EQ(lane.ApplyReward(), (Items{{eItemType::gold, 1}}));
    EXPECT_EQ(lane.GetRewardableItem(), (Items{{eItemType::dia, 10}}));
    EXPECT_EQ(lane.GetNotClearedRewardItem(), (Items{{eItemType::gold, 2}, {eItemType::dia, 20}}));

    Restart();
    User::SetLv(15);
    // At level 15 both rows of step 1 are due: 10 + 20 dia from the bought lane, and 2 gold
    // because the first row's gold was already claimed. Row 3 belongs to another step and stays
    // out.
    EXPECT_EQ(lane.Open(), (Items{{eItemType::dia, 30}, {eItemType::gold, 2}}));
    EXPECT_EQ(lane.ApplyReward(), Items{});
    EXPECT_TRUE(LvPass::IsReadyToRewardStep(3)) << "step 2 has no rows";
    EXPECT_EQ(LvPass::ApplyReward(3), (Items{{eItemType::gold, 4}}));
}

TEST_F(PassTest, RecordsFromAShorterTableAreGrown)
{
    LvPass::StringToSaveData(R"({"arr_is_pass_open":[true]})", false);
    EXPECT_FALSE(LvPass::IsOpenPass(9));
    QuestPass::StringToSaveData(R"({"pt":20,"arr_is_free_rewarded":[true]})", false);
    // 20 points reach both rows, but the first is marked as claimed, and the unopened pass adds
    // nothing.
    EXPECT_EQ(QuestPass::ApplyReward(), (Items{{eItemType::gold, 2}}));
}

TEST_F(PassTest, ANewSeasonClaimsWhatIsDueThenLastsFifteenDays)
{
    QuestPass::SetOpenPass(true);
    QuestPass::AddPt(20);
    Popup::Make<PopupBattlePass>().Show();
    TapTop("Tabs/Tab2");
    TapTop("Page2/Row1/Claim");
    TapTop("OK");
    EXPECT_EQ(Held(eItemType::ruby), 100);
    TapTop("Reset");
    TapTop("Reset");
    // The reset claims row 2's 200 rubies, on top of the 100 from row 1.
    EXPECT_EQ(Held(eItemType::ruby), 300);

    Restart();
    EXPECT_FALSE(QuestPass::IsOpenPass());
    EXPECT_EQ(QuestPass::GetRemainResetDay(), 15);
    QuestPass::AddPt(19);
    PassDays(15);
    // Fifteen days are not enough with 19 points; the last row needs 20. Later, turning the clock
    // back a day shows that the points alone are not enough either.
    EXPECT_FALSE(QuestPass::IsResetable());
    QuestPass::AddPt(1);
    EXPECT_TRUE(QuestPass::IsResetable());
    PassDays(-1);
    EXPECT_FALSE(QuestPass::IsResetable());
}

} // namespace Kel
