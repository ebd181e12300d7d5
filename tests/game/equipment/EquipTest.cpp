/*
 * Checks how gear is owned, mounted, levelled, merged and saved, using a table of five items set
 * up for these tests. Each test changes the static Equip state, then reads it back as counts,
 * prices or saved text, or asks GameData for the stat totals. Those totals are in thousandths, so
 * a table value of 5 reads as 5000.
 */
#include "game/equipment/gear/Equip.h"
#include "game/GameTest.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/equipment/gear/EquipLvupPrice.h"
#include "game/equipment/gear/MergeRun.h"
#include "game/equipment/sets/EquipSet.h"
#include "game/equipment/treasures/Treasure.h"

namespace Kel {

namespace {

using enum eStatType;

/// A chain of four scythes that ends in the superior rank, and one ring.
class EquipTest : public GameTest {
protected:
    EquipTest()
    {
        // Merging takes five copies throughout. Row 102 lists one stat twice around an unknown
        // name, to show what a list with mistakes in it adds.
        UseTable<Equip>("id,rank,star,max_lv,merge_cnt,mount_stat_type,mount_stat_base_val,mount_stat_add_val,"
                        "mount_stat_add_threshold,own_stat_type_1,own_stat_base_val_1,own_stat_add_val_1\n"
                        "101,1,1,10,5,inc_atk,10,1,110,inc_atk,2,0.5\n"
                        "102,1,2,10,5,inc_atk,20,2,0,\"inc_gold, bogus,inc_gold\",0.7,0\n"
                        "103,2,1,10,5,,0,0,0,,0,0\n"
                        "104,2,2,10,5,,0,0,0,,0,0\n"
                        "601,7,3,10,5,inc_hp,30,0,0,,0,0\n");
        UseTable<EquipSet>("id,need_id_1,need_id_2,need_id_3,need_id_4,need_id_5,stat_type,stat_val\n"
                           "1,101,102,103,104,601,inc_exp,5\n");
    }

    static std::vector<int64_t> CountScythes()
    {
        return {Equip::GetCount(101), Equip::GetCount(102), Equip::GetCount(103), Equip::GetCount(104)};
    }
};

TEST_F(EquipTest, MountedStatsNeedTheTypeOpenAndTheItemOwned)
{
    Equip::SetMountID(eEquipType::scythe, 102);
    Equip::AddCount(101, 1);
    Equip::SetOpenEquipType(eEquipType::scythe);
    // Only the 2 for owning 101 counts: 102 is mounted and its type is open, but no copy of it is
    // owned yet.
    EXPECT_EQ(GameData::GetStatValue(inc_atk), 2000);

    Equip::AddCount(102, 1);
    EXPECT_EQ(GameData::GetStatValue(inc_atk), 22000);
    // The repeated inc_gold is counted once and the unknown name adds nothing.
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 699);

    Equip::SetMountID(eEquipType::scythe, 101);
    Equip::SetLv(101, 3);
    Equip::SetCount(101, 0);
    // An item whose count falls to 0 is still owned. At level 3 its mounted 10 has grown by a
    // tenth three times to 13.31, and its owned share is 2 + 3 * 0.5 = 3.5.
    EXPECT_EQ(GameData::GetStatValue(inc_atk), 13310 + 3500);

    Equip::Clear();
    EXPECT_EQ(GameData::GetStatValue(inc_atk), 0);
}

TEST_F(EquipTest, AShortSaveIsPaddedAndTheChosenWeaponGetsItsFirstItem)
{
    User::SetWeaponType(eEquipType::scythe);
    ASSERT_TRUE(Equip::StringToSaveData(R"({"is_opens":[false,true]})", false));
    EXPECT_EQ(Equip::SaveDataToString(false), R"({"is_opens":[false,true,false,false,false,false,true],)"
                                              R"("mount_ids":[0,101,0,0,0,0,0],"datas":[{"id":101,"lv":0,"cnt":1}]})");
}

TEST_F(EquipTest, AMountNamingNoItemOfItsTypeFallsBackToTheFirstAndUnknownItemsAreDropped)
{
    ASSERT_TRUE(Equip::StringToSaveData(R"({"is_opens":[false,true],"mount_ids":[0,999,601,0,0,0,101],)"
                                        R"("datas":[{"id":102,"lv":1,"cnt":1},{"id":199,"lv":3,"cnt":2}]})",
                                        false));
    // Slot 1 named 999, which is in no row, so it takes the first scythe. The last slot named a
    // scythe and ends up empty, although the table has a ring.
    EXPECT_EQ(Equip::GetMountID(eEquipType::scythe), 101);
    EXPECT_EQ(Equip::GetMountID(eEquipType::claw), 0) << "the table has no claw";
    EXPECT_EQ(Equip::GetMountID(eEquipType::acc), 0);
    EXPECT_FALSE(Equip::IsOpen(199));
    EXPECT_TRUE(Equip::IsOpen(102));
}

TEST_F(EquipTest, LevelsStopAtAMaximumThatATreasureRaisesForOneType)
{
    UseTable<Treasure>("id,opt_type,opt_val\n1,add_max_lv_accessories,5\n");
    Treasure::SetOpen(1);
    // Both levels are cut to the maximum: 10 for the scythe, 10 + 5 for the ring.
    Equip::SetLv(101, 99);
    Equip::SetLv(601, 99);
    EXPECT_EQ(Equip::GetLv(101), 10);
    EXPECT_EQ(Equip::GetLv(601), 15);
}

TEST_F(EquipTest, PricesComeFromTheGradesColumnAndTheLastRowRepeats)
{
    UseTable<EquipLvupPrice>("normal_1,advance_1,ultimate\n1,10,100\n2,20,2e3\n");
    Equip::SetLv(601, 7);
    EXPECT_EQ(Equip::GetLvupGrowthStone(101), 1);
    EXPECT_EQ(Equip::GetLvupGrowthStone(103), 10);
    // Level 7 lies past the two rows, so the last one applies, and 2e3 is read as 2000.
    EXPECT_EQ(Equip::GetLvupGrowthStone(601), 2000);
}

TEST_F(EquipTest, AMergeTakesItsCopiesOrNone)
{
    Equip::Rewards rewards;
    Equip::SetCount(101, 17);
    // Four merges would need 20 of the 17 copies, and the largest count would overflow if
    // multiplied by 5. A refusal takes nothing, as the counts below show.
    for (const int64_t refused : {int64_t{0}, int64_t{-1}, int64_t{4}, INT64_MAX})
        EXPECT_FALSE(Equip::Merge(101, refused, rewards));
    EXPECT_TRUE(Equip::Merge(101, 3, rewards));
    EXPECT_THAT(CountScythes(), testing::ElementsAre(2, 3, 0, 0));
    EXPECT_TRUE(rewards.empty());
}

TEST_F(EquipTest, ABulkMergeCascadesThroughTheChosenRanksAndEndsInRunes)
{
    Equip::SetCount(101, 631);
    MergeRun normalOnly(eMergeType::scythe);
    normalOnly.MergeAll({true});
    // 631 copies give 126 and leave 1; those give 25 and leave 1. The 25 are of the second rank,
    // which was not chosen, so they stay.
    EXPECT_THAT(CountScythes(), testing::ElementsAre(1, 1, 25, 0));
    EXPECT_FALSE(normalOnly.CanMerge({true}));

    MergeRun all(eMergeType::scythe);
    all.MergeAll(MergeRun::ALL_RANKS);
    all.Finish();
    Restart();
    // The 25 left over become 5 of the last scythe, and those 5 become one rune.
    EXPECT_THAT(CountScythes(), testing::ElementsAre(1, 1, 0, 0));
    EXPECT_EQ(Item::Get(eItemType::rune), 1);

    Equip::SetCount(601, 50);
    EXPECT_FALSE(MergeRun(eMergeType::acc).CanMerge(MergeRun::ALL_RANKS)) << "the ultimate rank is left alone";
}

TEST_F(EquipTest, ASetOpensWithItsFifthItemAndCountsOnceClaimedWhateverLoadsFirst)
{
    User::SetWeaponType(eEquipType::scythe);
    User::Save(false);
    for (const int id : {101, 102, 103, 104})
        Equip::AddCount(id, 1);
    EXPECT_FALSE(EquipSet::IsOpen(1));
    Equip::AddCount(601, 1);
    EXPECT_TRUE(EquipSet::IsOpen(1));
    // An open set adds nothing to the stats until its reward is claimed.
    EXPECT_EQ(GameData::GetStatValue(inc_exp), 0);

    EquipSet::SetRewarded(1);
    EXPECT_EQ(GameData::GetStatValue(inc_exp), 5000);
    Equip::Save(false);
    EquipSet::Save(false);
    // The set's bonus depends on both records, so it must come out the same whichever is loaded
    // first.
    for (void (*loadFirst)() : {&Equip::Load, &EquipSet::Load}) {
        Restart();
        loadFirst();
        EXPECT_EQ(GameData::GetStatValue(inc_exp), 5000);
    }
}

} // namespace

} // namespace Kel
