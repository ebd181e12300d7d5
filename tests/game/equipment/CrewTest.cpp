/*
 * Checks how owned crew members open passives and option slots, how skill levels build up a level
 * with its own bonus, and how crew saves are repaired on loading. The fixture cuts the tables down
 * to one crew type with known numbers, and the tests act on the static state shared by Crew,
 * CrewList, CrewOpt and the skill classes. Most results are read as stat totals in thousandths,
 * which the classes have to keep in step with every change.
 */
#include "game/equipment/crew/Crew.h"
#include "game/GameTest.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/crew/options/CrewOpt.h"
#include "game/equipment/crew/skills/CrewBonusStat.h"
#include "game/equipment/crew/skills/CrewPassiveSkill.h"
#include "game/equipment/crew/skills/CrewSpecialMove.h"
#include "game/online/cloud/Cloud.h"

namespace Kel {

namespace {

using enum eStatType;

/// The scythe line has four members; the other lines are the shipped ones' business.
class CrewTest : public GameTest {
protected:
    // Passive 1 costs diamonds twice, 10 and 5, so a payment has to add up both parts. The third
    // grade of the option table has neither a range nor a chance. Member 104 opens no passive at
    // all.
    CrewTest()
    {
        UseTable<CrewList>("id,crew_type,open_passive_slot,open_opt_slot,own_type,own_val\n"
                           "101,1,1,1,get_specialmove,0\n102,1,1,2,slot_1_stat_inc,10\n"
                           "103,1,3,3,slot_1_stat_inc,50\n104,1,0,4,none,0\n");
        UseTable<Crew>("id,skill_dmg_table_id,passive_table_id_1,passive_table_id_2,passive_table_id_3,"
                       "special_table_id\n1,1,1,2,3,1\n");
        UseTable<CrewPassiveSkill>("id,max_lv,stat_type,stat_base_val,stat_lvup_val,lvup_need_item_type_1,"
                                   "lvup_need_item_amount_1,lvup_need_item_type_2,lvup_need_item_amount_2\n"
                                   "1,9,inc_atk,0.5,0.1,dia,10,dia,5\n2,9,inc_hp,1,1,chip,2000000000,ruby,1\n"
                                   "3,9,inc_hp,1,1,chip,1,ruby,1\n");
        UseTable<CrewBonusStat>("id,stat_type,stat_lvup_val,lvup_need_exp\n1,inc_gold,2,3\n");
        UseTable<CrewOpt>("id,type,type_chance,r1_range,r2_range,r3_range,r4_range,r5_range,r6_range,grade_chance\n"
                          "1,inc_exp,1,\"1,2\",3,,\"5,9\",\"10,12\",\"13,15\",\"1,1,0,1,1,1\"\n");
    }

    static std::vector<bool> GetOpenPassives()
    {
        return {Crew::IsOpenPassive(1, 1), Crew::IsOpenPassive(1, 2), Crew::IsOpenPassive(1, 3)};
    }
};

TEST_F(CrewTest, EachMemberOpensOnePassiveHoweverOftenItIsChecked)
{
    CrewList::SetOpen(101);
    // Opening passive 1 at level 0 already grants its base of 0.5.
    EXPECT_EQ(GameData::GetStatValue(inc_atk), 500);
    Crew::CheckOpen();
    // Nobody has joined since the last check, so there is nothing more to open.
    EXPECT_FALSE(Crew::CheckOpenPassiveSlot(1));
    EXPECT_THAT(GetOpenPassives(), testing::ElementsAre(true, false, false));

    CrewList::SetOpen(103);
    EXPECT_THAT(GetOpenPassives(), testing::ElementsAre(true, false, false)) << "a gap in the line stops the walk";
    // Option slot 3 also waits for the gap to close, though its member 103 is owned.
    EXPECT_THAT(CrewOpt::GetResetableList(1), testing::ElementsAre(1));

    CrewList::SetOpen(102);
    // Adding 102 closes the gap and lets the walk reach 103, so two passives open at once. They
    // are slots 2 and 3, although the two rows hold 1 and 3 in open_passive_slot.
    EXPECT_THAT(GetOpenPassives(), testing::ElementsAre(true, true, true));
    CrewOpt::SetLock(1, 2, true);
    // A locked slot is left out of the reset, and slot 4 is still closed because 104 is not owned.
    EXPECT_THAT(CrewOpt::GetResetableList(1), testing::ElementsAre(1, 3));
}

TEST_F(CrewTest, SkillLevelsAddUpToTheFamiliarsLevelAndItsBonus)
{
    Crew::AddSpecialLv(1);
    Crew::AddPassiveLv(1, 1);
    // Two skill levels are still short of the 3 that the first level needs.
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 0);
    EXPECT_EQ(GameData::GetStatValue(inc_atk), 0) << "a closed skill adds nothing";
    Crew::AddPassiveLv(1, 3);
    Crew::AddSpecialLv(1);
    // Two special and two passive levels make 4: one level for 3 of them, and 1 left as
    // experience. Levels of closed passives count here too, although they add no stats of their
    // own.
    EXPECT_EQ(Crew::GetLv(1), 1);
    EXPECT_EQ(CrewBonusStat::GetExp(1), 1);
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 2000);
}

TEST_F(CrewTest, TheBonusOfAFamiliarsLevelLeavesTheTotalsWithItsSkillsAndComesBackWithThem)
{
    for (int lv = 1; lv <= 3; ++lv)
        Crew::AddSpecialLv(1);
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 2000);
    const std::string saved = CrewSpecialMove::SaveDataToString(false);

    // As at a logout, and at the download of the next sign-in.
    Cloud::Clear();
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 0);
    ASSERT_TRUE(CrewSpecialMove::StringToSaveData(saved, false));
    // Loading the special moves alone brings the bonus back, so it is worked out again from the
    // skill levels.
    EXPECT_EQ(GameData::GetStatValue(inc_gold), 2000);
}

TEST_F(CrewTest, APassiveLevelIsPaidInFullOrNotAtAll)
{
    Item::Add("", eItemType::cash_dia, 14);
    EXPECT_FALSE(CrewPassiveSkill::PayLvup(1)) << "each cost alone is covered, but not both";
    // The diamond count includes cash_dia, and the refused payment took none of it.
    EXPECT_EQ(Item::Get(eItemType::dia), 14);
    Item::Add("", eItemType::dia, 3);
    EXPECT_TRUE(CrewPassiveSkill::PayLvup(1));
    // 14 + 3 - (10 + 5) leaves 2.
    EXPECT_EQ(Item::Get(eItemType::dia), 2);

    Crew::AddPassiveLv(1, 2);
    // At level 1 the price is twice the 2'000'000'000 in the table, which no longer fits a 32-bit
    // int.
    EXPECT_EQ(CrewPassiveSkill::GetLvupPrice(2)[0].amount, 4'000'000'000);
}

TEST_F(CrewTest, ARolledOptionReadsBackWithItsGrade)
{
    std::set<int> ranks;
    for (int roll = 0; roll < 200; ++roll) {
        const CrewOpt::Option option = CrewOpt::GetRandom();
        CrewOpt::SetOpt(1, 1, option.statType, option.value);
        // Only the stat and the value are handed to SetOpt, so the grade read back has to follow
        // from the range that holds the value.
        EXPECT_EQ(CrewOpt::GetOpt(1, 1).rank, option.rank);
        ranks.insert(option.rank);
    }
    // Grade 3 has a chance of 0 and never comes up. With five equally likely grades, 200 rolls all
    // but surely show each of them.
    EXPECT_THAT(ranks, testing::ElementsAre(1, 2, 4, 5, 6));
}

TEST_F(CrewTest, TheLastOwnedMemberRaisesItsSlot)
{
    CrewOpt::SetOpt(1, 1, inc_exp, 4);
    CrewOpt::SetOpt(1, 2, inc_exp, 1);
    CrewList::SetOpen(103);
    CrewList::SetOpen(102);
    // Member 103 stands last in the line and raises slot 1 by 50 percent: 4 * 1.5 = 6. The 10
    // percent of 102 is neither added nor put in its place, though 102 joined later, and slot 2
    // keeps its plain 1.
    EXPECT_EQ(GameData::GetStatValue(inc_exp), 6000 + 1000);
    // The raise goes into the total only; the stored option stays as it was rolled.
    EXPECT_EQ(CrewOpt::GetOpt(1, 1).value, 4000);
}

TEST_F(CrewTest, ShortSavesArePadded)
{
    Crew::StringToSaveData(R"({"items":[{"id":1,"used_id":103},{"id":2,"used_id":0}]})", false);
    EXPECT_EQ(Crew::GetUsedID(1), 103);
    // Neither a used_id of 0 nor a type absent from the save may leave a type without a member, so
    // both get the first of their line.
    EXPECT_EQ(Crew::GetUsedID(2), 201);
    EXPECT_EQ(Crew::GetUsedID(5), 501);

    CrewPassiveSkill::StringToSaveData(R"({"items":[{"id":1,"is_open":true,"lv":3}]})", false);
    // One record was saved, but the crew row names three passives and each needs its own.
    EXPECT_EQ(CrewPassiveSkill::ToRecord().size(), 3u);
    // The base of 0.5 plus 3 levels of 0.1 gives 0.8.
    EXPECT_EQ(GameData::GetStatValue(inc_atk), 800);
}

TEST_F(CrewTest, ASaveNamingNoMemberOfTheTypeUsesTheFirst)
{
    ASSERT_TRUE(Crew::StringToSaveData(R"({"items":[{"id":1,"used_id":999},{"id":7,"used_id":701}]})", false));
    // 999 belongs to no member and falls back to 101. Type 7 does not exist, so its record is
    // gone, and the five real types are all written out.
    EXPECT_EQ(Crew::SaveDataToString(false),
              R"({"items":[{"id":1,"used_id":101},{"id":2,"used_id":201},)"
              R"({"id":3,"used_id":301},{"id":4,"used_id":401},{"id":5,"used_id":501}]})");
}

TEST_F(CrewTest, OptionSlotsThatNoTypeHasAreDroppedAndAnUnknownStatEmptiesItsSlot)
{
    // Ids are the type times 100 plus the slot, so 109 asks for a ninth slot and 701 for a seventh
    // type.
    ASSERT_TRUE(
        CrewOpt::StringToSaveData(R"({"items":[{"id":101,"is_open":true,"is_lock":true,"type":200,"value":4000},)"
                                  R"({"id":102,"is_open":true,"type":21,"value":1000},)"
                                  R"({"id":109,"is_open":true,"type":21,"value":4000},)"
                                  R"({"id":701,"is_open":true,"type":21,"value":4000}]})",
                                  false));
    // The unknown stat 200 clears type and value together, yet slot 101 stays open and locked. The
    // lock flag absent from 102 is written as false.
    EXPECT_EQ(CrewOpt::SaveDataToString(false),
              R"({"items":[{"id":101,"is_open":true,"is_lock":true,"type":0,"value":0},)"
              R"({"id":102,"is_open":true,"is_lock":false,"type":21,"value":1000}]})");
}

} // namespace

} // namespace Kel
