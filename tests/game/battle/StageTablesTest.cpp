/*
 * Replaces the stage, treasure box and monster tables with small fixed ones and compares lookups,
 * drops and the stage popup with values worked out from those rows. The fixture loads the stage
 * and wave box tables before a test's body runs, and a test that needs monster sizes loads its own
 * table. Chances are set to 0 or 100 so that random rolls have one possible outcome.
 */
#include "game/GameTest.h"
#include "game/battle/map/PopupStageInfo.h"
#include "game/battle/tables/Monster.h"
#include "game/battle/tables/Stage.h"
#include "game/battle/tables/StageWaveReward.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenReader.h"

namespace Kel {
namespace {

class StageTablesTest : public GameTest {
protected:
    StageTablesTest()
    {
        // The second stage lacks its second kind of monster, and its boss drops three times what always drops.
        UseTable<Stage>(
            "id,area_id,order_id,area_name_id,clear_gold_multiple,drop_gold,drop_exp,drop_growth_stone_chance,"
            "drop_growth_stone,drop_weapon_soul_chance,drop_weapon_soul,drop_chip_chance,drop_chip,drop_equip,"
            "drop_equip_chance,offline_gold,offline_exp,offline_growth_stone,offline_weapon_soul,monster_cnt,"
            "monster_hp,monster_type1,monster_type2,monster_type3,accuracy,dodge,boss_time,boss_type,boss_atk_delay,"
            "boss_atk_cnt,boss_skill_id,boss_skill_cool,boss_atk,boss_hp,boss_accuracy,boss_dodge,boss_drop_cnt\n"
            "1,1,1,2310001,1,10,2,0,1,0,1,0,1,101,0,100,30,1,1,4,20,mob_01,mob_02,mob_03,10,0,30,boss_01,\"2,3\","
            "\"1,2\",0,0,3,120,20,0,1\n"
            "2,1,2,2310001,1.5,12,3,100,1,0,1,0,1,101,0,110,31,1,1,5,25,mob_04,,mob_06,12,0,30,boss_02,\"2,3\","
            "\"1,2\",0,0,4,150,22,0,3\n");
        // The first stage's box always gives gold times three; the second's weights reach no treasure.
        UseTable<StageWaveReward>("id,drop_chance,drop_gold,drop_dia,drop_opal,drop_weapon_soul_1,drop_weapon_soul_2,"
                                  "drop_weapon_soul_3,drop_weapon_soul_4,drop_weapon_soul_5,drop_growth_stone,"
                                  "drop_exp,muliple_val,multiple_chance\n"
                                  "1,\"100,0,0,0,0,0,0,0,0,0\",50,1,1,1,1,1,1,1,1,1,\"0,3\",\"0,100\"\n"
                                  "2,\"0,0,0,0,0,0,0,0,0,0\",50,1,1,1,1,1,1,1,1,1,\"0\",\"0\"\n");
    }
};

TEST_F(StageTablesTest, StagesOutsideTheTableAreItsEnds)
{
    // Ids are clamped into the table: 0 gives the first row, and an id past the end gives the
    // last.
    EXPECT_EQ(Stage::GetBook(0).id, 1);
    EXPECT_EQ(Stage::GetBook(Stage::MAX_BOOK_CNT() + 5).id, 2);
}

TEST_F(StageTablesTest, AStageSkipsItsEmptyKindsOfMonster)
{
    int count = 0;
    const std::vector<MonsterData> monsters = Stage::GetMonsters(2, count);
    // The count comes from monster_cnt and is independent of the list's length: five monsters are
    // made up of two kinds.
    EXPECT_EQ(count, 5);
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0].res_name, "mob_04");
    EXPECT_EQ(monsters[1].res_name, "mob_06");
    // Stage rows hold an attack for the boss but none for common monsters, so theirs stays 0.
    EXPECT_EQ(monsters[1].atk, 0);
}

TEST_F(StageTablesTest, ABossRollsItsDropsOnceForEachOfItsDropCount)
{
    // Counts entries and not their amounts, so a roll of 12 gold adds one.
    const auto count = [](const std::vector<ItemData>& _drops, eItemType _type) {
        return std::ranges::count(_drops, _type, &ItemData::type);
    };
    const std::vector<ItemData> boss = Stage::GetDropItems(true, 2);
    EXPECT_EQ(count(boss, eItemType::gold), 3);
    EXPECT_EQ(count(boss, eItemType::exp), 3);
    EXPECT_EQ(count(boss, eItemType::growth_stone), 3);
    EXPECT_EQ(count(Stage::GetDropItems(false, 2), eItemType::gold), 1);
}

TEST_F(StageTablesTest, TheWaveBoxMultipliesWhatItDrawsAndGivesNothingWhenItDrawsNothing)
{
    eItemType type = eItemType::none;
    BigInteger amount;
    EXPECT_EQ(StageWaveReward::GetRewardItem(1, type, amount), 0);
    EXPECT_EQ(type, eItemType::gold);
    // The box draws 50 gold, and the multiple that has all the weight is 3, hence 150.
    EXPECT_EQ(amount, 150);

    EXPECT_EQ(StageWaveReward::GetRewardItem(2, type, amount), 0);
    EXPECT_EQ(type, eItemType::gold);
    // The amount still held 150 from the first call, so an empty draw has to overwrite it with 0.
    EXPECT_EQ(amount, 0);
}

TEST_F(StageTablesTest, AMonsterTakesTheSizeOfTheFirstPieceOfItsNameInTheTable)
{
    UseTable<Monster>("res_name,size\nmob_,1\nmob_big,4\nboss_,3\n");
    // Rows are tried in table order and the longest match has no priority: "mob_" stands before
    // "mob_big" here, so its 1 wins until the order is swapped below.
    EXPECT_EQ(Monster::GetSize("mob_big_01"), 1);
    EXPECT_EQ(Monster::GetSize("boss_02"), 3);
    // No row's text occurs in this name, which leaves the size at 1.
    EXPECT_EQ(Monster::GetSize("monster_target_1"), 1);
    UseTable<Monster>("res_name,size\nmob_big,4\nmob_,1\n");
    EXPECT_EQ(Monster::GetSize("mob_big_01"), 4);
}

TEST_F(StageTablesTest, TheStageInfoGivesAChanceOnlyForWhatDoesNotAlwaysDrop)
{
    Driver driver{{.isBlank = true}};
    PopupStageInfo& popup = Popup::Make<PopupStageInfo>();
    popup.Show(2);
    driver.Run(0.5f);
    std::vector<std::string> chances;
    for (const Node* node : popup.GetNode().FindAll("Chance"))
        chances.push_back(ScreenReader::GetText(*node));
    // Gold and exp have no chance column and so show no "Chance" node. The 100% is the growth
    // stone chance of the second stage; its other chances are 0.
    EXPECT_THAT(chances, testing::ElementsAre("100%", "0%", "0%"));
}

} // namespace
} // namespace Kel
