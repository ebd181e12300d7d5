/*
 * Checks the skill rules without any screen: step prices and values, opening by level, durations,
 * mastery, slots, trays and the reading of saves. The fixture swaps in three skills and short
 * price tables, so the expected figures follow from its rows. A final test uses the plain game
 * fixture instead and goes through the shipped skill table. Skill, SkillSlot and SkillTray hold
 * their state statically, so each test builds up its state by calls in order.
 */
#include "game/character/skills/Skill.h"
#include "game/GameTest.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/character/skills/SkillMastery.h"
#include "game/character/skills/SkillPrices.h"
#include "game/character/skills/SkillSlot.h"
#include "game/character/skills/SkillTray.h"
#include "game/data/GameData.h"

#include <set>

namespace Kel {

namespace {

using enum eEquipType;

class SkillTest : public GameTest {
protected:
    static constexpr int CUT = 1101;
    static constexpr int PACK = 1201;
    static constexpr int WARD = 2024;

    SkillTest()
    {
        // Values are written in whole units here but come back in thousandths, so a base of 100
        // reads as 100'000.
        UseTable<Skill>("id,type,rank,weapon_type,lvup_need_weapon_type,open_lv,main_opt_base_val,opt_lvup_val,max_"
                        "rank,rankup_add_lv,rankup_opt_add_val\n"
                        "1101,1,1,scythe,scythe,1,100,10,2,3,50\n"
                        "1201,1,7,claw,claw,9,100,10,2,9,50\n"
                        "2024,2,1,,gun,1,3,0.75,2,3,0\n");
        // The tables are shorter than the levels, ranks and grades in use, to show what happens
        // past their edges: the nearest row or column applies.
        UseTable<SkillLvupPrice>("lv,r1_need_opal,r6_need_opal\n1,10,60\n2,11,61\n");
        UseTable<SkillRankupPrice>("lv,r1_need_opal\n1,500\n2,900\n");
    }
};

TEST_F(SkillTest, RanksComeBetweenRunsOfLevelsAndTheLastAfterTheHighestLevel)
{
    Skill::SetOpen(CUT, true);
    std::vector<int> prices;
    while (!Skill::IsComplete(CUT)) {
        prices.push_back(Skill::GetLvupNeedOpal(CUT).ToInt());
        // A rank-up, when due, goes before the next level, so the price recorded above always
        // belongs to the step taken here.
        Skill::IsEnableRankup(CUT) ? Skill::AddRank(CUT) : Skill::AddLv(CUT);
    }
    // Levels 0 and 1 pay the first row, 10, and level 2 the second, 11. After three levels comes a
    // rank for 500; levels 3 to 5 lie past the table and keep paying 11, then the last rank costs
    // 500 again.
    EXPECT_EQ(prices, (std::vector{10, 10, 11, 500, 11, 11, 11, 500}));
    EXPECT_EQ(Skill::GetValue(CUT), 100'000 + 6 * 10'000 + 2 * 50'000);
    // This skill has rank 7, but the price columns end at r6, so it pays 60.
    EXPECT_EQ(Skill::GetLvupNeedOpal(PACK), 60);
}

TEST_F(SkillTest, TheLevelOpensActivesOnlyAndAClosedSkillIsWorthNothing)
{
    UseTable<PhotoFrame>("id,open_condition,open_condition_val\n1,,0\n2,active_skill_6_open,1\n");
    // The skill opens at level 9, so level 8 is the last that must leave it closed, worth 0 and
    // without its photo frame.
    Skill::CheckOpenActiveSkill(8, false);
    EXPECT_EQ(Skill::GetValue(PACK), 0);
    EXPECT_FALSE(PhotoFrame::IsOpen(2));

    Skill::CheckOpenActiveSkill(9, false);
    Restart();
    EXPECT_EQ(Skill::GetValue(PACK), 100'000);
    EXPECT_TRUE(PhotoFrame::IsOpen(2));
    // Its open_lv of 1 has long been reached, but a passive has to be claimed and is not opened by
    // level.
    EXPECT_FALSE(Skill::IsOpen(WARD));
}

TEST_F(SkillTest, ASkillTimedByItsValueLastsWholeSeconds)
{
    EXPECT_EQ(Skill::GetDuration(WARD), 0);
    Skill::SetOpen(WARD, true);
    Skill::SetLv(WARD, 2);
    // 3 + 2 * 0.75 = 4.5 seconds, cut to 4. While the skill was closed its duration was 0.
    EXPECT_EQ(Skill::GetDuration(WARD), 4);
}

TEST_F(SkillTest, MasteryCountsLevelsAndRanks)
{
    UseTable<SkillMastery>("id,lvup_need_pt,lvup_pt,rankup_pt,inc_skill_dmg\n1,10,1,3,5\n");
    Skill::SetLv(PACK, 7);
    Skill::SetRank(PACK, 2);
    SkillMastery::Check();

    int pt = 0;
    int needPt = 0;
    SkillMastery::GetPt(pt, needPt);
    EXPECT_EQ(pt, 1);
    // One mastery level is worth the row's 5, reported in thousandths.
    EXPECT_EQ(GameData::GetStatValue(eStatType::inc_skill_dmg), 5'000);
}

TEST_F(SkillTest, OnlyOpenSlotsHoldSkills)
{
    // The level of slot 2 opens slots 1 and 2 but not 3, so the second SetSkill() below is ignored
    // and the save holds one entry. Its id 2202 is made of the weapon, the tray and the slot: 2, 2
    // and 02.
    SkillSlot::CheckOpen(SkillSlot::GetOpenLv(2));
    SkillSlot::SetSkill(claw, 2, 2, WARD);
    SkillSlot::SetSkill(claw, 3, 3, WARD);
    EXPECT_TRUE(SkillSlot::IsPassiveMounted(WARD, claw, 2));
    EXPECT_FALSE(SkillSlot::IsPassiveMounted(WARD, scythe, 2));
    EXPECT_EQ(SkillSlot::SaveDataToString(false),
              R"({"is_opens":[true,true,false,false,false],"datas":[{"id":2202,"skill_id":2024}]})");
}

TEST_F(SkillTest, ADungeonFollowsTheStageUntilItHasATrayOfItsOwn)
{
    using enum eBattleType;
    EXPECT_EQ(SkillTray::GetUsedTray(dragon_nest, gun, true), 1);

    // Hero attack, stage and stage boss share one tray, so a choice made in one is read back in
    // the others. A dungeon follows it only when the last argument is true; with false it reports
    // 0 for no choice of its own.
    SkillTray::SetUsedTray(hero_attack, gun, 2);
    EXPECT_EQ(SkillTray::GetUsedTray(stage_boss, gun, true), 2);
    EXPECT_EQ(SkillTray::GetUsedTray(dragon_nest, gun, true), 2);
    EXPECT_EQ(SkillTray::GetUsedTray(dragon_nest, gun, false), 0);

    SkillTray::SetUsedTray(dragon_nest, gun, 3);
    EXPECT_EQ(SkillTray::GetUsedTray(dragon_nest, gun, true), 3);
    EXPECT_EQ(SkillTray::GetUsedTray(stage, gun, true), 2);
    // Training belongs with the stage: even with false it gives the default tray 1 and not 0.
    EXPECT_EQ(SkillTray::GetUsedTray(training, claw, false), 1);
}

TEST_F(SkillTest, UnknownSkillsAndTraysInASaveAreReadAsUnset)
{
    // Skill 9 is not in the table, so its 4 levels are dropped and the total below is 2, not 6.
    ASSERT_TRUE(Skill::StringToSaveData(R"({"items":[{"id":9,"lv":4},{"id":1101,"lv":2}]})", false));
    ASSERT_TRUE(SkillSlot::StringToSaveData(R"({"is_opens":[true],"datas":[{"id":1101,"skill_id":9}]})", false));
    // Tray 8 does not exist and the list ends after the first weapon, so both scythe and gun fall
    // back to tray 1.
    ASSERT_TRUE(SkillTray::StringToSaveData(R"({"items":[{"contents":1,"used_trays":[8]}]})", false));
    EXPECT_EQ(Skill::GetTotalLv(), 2);
    EXPECT_EQ(SkillSlot::GetSkill(scythe, 1, 1), 0);
    EXPECT_FALSE(SkillSlot::IsOpen(5));
    EXPECT_EQ(SkillTray::GetUsedTray(eBattleType::stage, scythe, true), 1);
    EXPECT_EQ(SkillTray::GetUsedTray(eBattleType::stage, gun, true), 1);
}

using ShippedSkillTest = GameTest;

TEST_F(ShippedSkillTest, EveryWeaponFillsTheSkillBarAndNoListRowOverflows)
{
    for (const eEquipType weaponType : WEAPON_TYPES) {
        EXPECT_EQ(Skill::GetActiveSkills(weaponType).size(), 6u);
        std::multiset<int> openLvs;
        // Skills without a weapon appear in the list of every weapon, so they count towards each
        // one's rows.
        for (const auto& [id, book] : Skill::GetBooks())
            if (book.weaponType == weaponType || book.weaponType == none) {
                // The skill is added before counting, so a third one at the same level gives 3 and
                // fails.
                openLvs.insert(book.open_lv);
                EXPECT_LE(openLvs.count(book.open_lv), 2u) << id;
                // A bracket left in the text means that a placeholder was not filled in.
                EXPECT_EQ(Skill::GetDetailDesc(id).find_first_of("[{"), std::string::npos) << id;
            }
    }
}

} // namespace

} // namespace Kel
