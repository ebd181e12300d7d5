/*
 * Checks how owned classes, costumes and photo frames feed the player's stats, and how their saves
 * are repaired on loading. The tables are replaced by a few rows whose stat values are easy to
 * tell apart in a sum. Owning a thing and using it give separate stats, and GameData::GetStatValue
 * shows the total of both, in thousandths. The last test feeds in saves with unknown or unowned
 * ids and reads back what was kept.
 */
#include "game/GameTest.h"
#include "game/character/appearance/Costume.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/character/classes/PlayerClass.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"

namespace Kel {

namespace {

using enum eStatType;

class CollectionTest : public GameTest {
protected:
    CollectionTest()
    {
        // The second stat name of class 1 matches no stat; the sums below show that it adds
        // nothing and leaves its neighbour intact.
        UseTable<PlayerClass>("id,max_lv,mount_stat_type,mount_stat_base_val,mount_stat_add_val,own_stat_type,own_stat_"
                              "base_val,own_stat_add_val,base_growth_stone,growth_stone_threshold\n"
                              "1,9,inc_atk,10,2,\"inc_atk,typo\",1,1,100,0.05\n"
                              "2,9,inc_hp,30,0,inc_atk,4,0,100,0\n");
        UseTable<Costume>("id,type,own_stat_type,own_stat_val,mount_stat_type,mount_stat_val\n"
                          "101,1,,,,\n201,2,,,inc_exp,1\n202,2,inc_gold,5,inc_hp,7\n301,3,,,,\n401,4,,,,\n501,5,,,,\n");
        UseTable<PhotoFrame>("id,own_stat_type,own_stat_val,open_condition,open_condition_val\n"
                             "1,,,,\n2,inc_gold,3,get_crew,2\n3,,,lv_reached,30\n");
    }
};

TEST_F(CollectionTest, AClassKeepsItsOwnStatsWhenItsCopiesAreMergedAway)
{
    Item::Add("", {eItemType::player_class, 1, 10}, true);
    Restart();
    PlayerClass::SetMountID(1);
    // Class 2 has no copies yet, so this is refused and class 1 stays mounted.
    PlayerClass::SetMountID(2);
    PlayerClass::AddLv(1, 5);
    // At level 5 class 1 gives 1 + 5 * 1 for being owned and 10 + 5 * 2 for being mounted.
    EXPECT_EQ(GameData::GetStatValue(inc_atk), 6'000 + 20'000);
    // The price grows by 5% on top of itself at each level: 100 * 1.05^5 is 127.6, cut to 127.
    EXPECT_EQ(PlayerClass::GetLvupGrowthStone(1), 127);

    // Three merges need 15 copies and there are 10, so nothing is merged, not even the two that
    // could be.
    EXPECT_FALSE(PlayerClass::Merge(1, 3));
    EXPECT_TRUE(PlayerClass::Merge(1, 2));
    PlayerClass::SetMountID(2);
    // Class 1 has no copies left but still gives its 6; class 2 adds 4 for being owned, and its
    // mount stat goes to hp.
    EXPECT_EQ(GameData::GetStatValue(inc_atk), 6'000 + 4'000);
    EXPECT_EQ(GameData::GetStatValue(inc_hp), 30'000);
    EXPECT_EQ(PlayerClass::SaveDataToString(false),
              R"({"mount_id":2,"datas":[{"id":1,"lv":5,"cnt":0},{"id":2,"lv":0,"cnt":2}]})");

    PlayerClass::SetCount(2, 50);
    // Class 2 is the last in the table and has nothing to merge into, however many copies there
    // are.
    EXPECT_FALSE(PlayerClass::Merge(2, 1));
}

TEST_F(CollectionTest, OwningUsingAndWearingACostumeAreSeparate)
{
    // The basic claw costume 201 is in use from the start and gives its stat.
    EXPECT_EQ(GameData::GetStatValue(inc_exp), 1'000);
    const int portrait = Costume::GetPortraitID(202);
    EXPECT_FALSE(User::IsOpenPortrait(portrait));

    Costume::SetOpen(202, true);
    EXPECT_TRUE(User::IsOpenPortrait(portrait));
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 5'000);
    EXPECT_EQ(GameData::GetStatValue(inc_hp), 0);

    Costume::SetUsedID(eEquipType::claw, 202);
    EXPECT_EQ(GameData::GetStatValue(inc_hp), 7'000);
    EXPECT_EQ(GameData::GetStatValue(inc_exp), 0);
    // The costume used for stats and the skin that is shown are separate choices, so the skin has
    // not changed.
    EXPECT_EQ(Costume::GetSkinID(eEquipType::claw), 201);
}

TEST_F(CollectionTest, AFrameOpensOnceAndForGood)
{
    using enum ePhotoFrameOpenType;
    PhotoFrame::AddOpenCondition(get_crew);
    // One crew of the two needed has been counted, so the frame is still closed and the choice
    // falls on deaf ears.
    PhotoFrame::SetUsedID(2);
    EXPECT_EQ(PhotoFrame::GetUsedID(), 1);
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 0);
    PhotoFrame::AddOpenCondition(get_crew);
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 3'000);

    EXPECT_TRUE(PhotoFrame::SetOpenCondition(lv_reached, 30));
    // The result tells whether this call opened a frame, and frame 3 is open already.
    EXPECT_FALSE(PhotoFrame::SetOpenCondition(lv_reached, 31));
    // Progress may fall below the condition again without closing the frame.
    PhotoFrame::SetOpenCondition(lv_reached, 2);
    EXPECT_TRUE(PhotoFrame::IsOpen(3));
}

TEST_F(CollectionTest, UnknownIdsInASaveAreDroppedAndTheRestIsKept)
{
    ASSERT_TRUE(PlayerClass::StringToSaveData(R"({"mount_id":9,"datas":[{"id":9},{"id":2,"cnt":3}]})", false));
    EXPECT_EQ(PlayerClass::SaveDataToString(false), R"({"mount_id":0,"datas":[{"id":2,"lv":0,"cnt":3}]})");

    ASSERT_TRUE(Costume::StringToSaveData(
        R"({"skin_ids":[0,999,202],"datas":[{"id":999,"is_open":true},{"id":202,"is_open":true}]})", false));
    // The position is the equipment type. The unknown 999 becomes the basic 101, the owned 202
    // stays, the missing entries are filled in, and the types without a costume get 0.
    EXPECT_EQ(Costume::ToRecord().skin_ids, (std::vector{0, 101, 202, 301, 401, 501, 0}));
    EXPECT_EQ(Costume::ToRecord().datas.size(), 6u);

    // A choice of a costume that is not owned falls back to the basic one, and its stats go with it.
    for (const char* owned : {"", R"(,{"id":202,"is_open":false})"}) {
        ASSERT_TRUE(Costume::StringToSaveData(
            std::string(R"({"skin_ids":[0,101,202],"used_ids":[0,101,202],"datas":[{"id":201,"is_open":true})") +
                owned + "]}",
            false));
        EXPECT_EQ(Costume::GetSkinID(eEquipType::claw), 201) << owned;
        EXPECT_EQ(Costume::GetUsedID(eEquipType::claw), 201) << owned;
        EXPECT_EQ(GameData::GetStatValue(inc_hp), 0) << owned;
        EXPECT_EQ(GameData::GetStatValue(inc_exp), 1'000) << owned;
    }

    ASSERT_TRUE(PhotoFrame::StringToSaveData(R"({"used_id":50,"datas":[{"id":50,"is_open":true}]})", false));
    EXPECT_EQ(PhotoFrame::SaveDataToString(false), R"({"used_id":1,"datas":[{"id":1,"is_open":true,"progress":0}]})");
}

} // namespace

} // namespace Kel
