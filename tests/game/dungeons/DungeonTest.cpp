/*
 * Plays through the rules of the dungeons: entries and tickets, best floors, rewards, lock texts
 * and what is saved. The fixture gives a short dungeon table, and tests add small tables of their
 * own so that the expected numbers can be worked out by hand. State is set through the dungeon
 * classes, popups are then shown and tapped by node name, and the result is read from the wallet,
 * the toast or the popup. Where saving matters, Restart comes between the change and the check.
 * Popups and sweeps need RunFor before their outcome is read.
 */
#include "game/dungeons/Dungeon.h"
#include "game/battle/tables/Stage.h"
#include "game/character/skills/Skill.h"
#include "game/dungeons/DungeonTexts.h"
#include "game/dungeons/ambush/PopupHeroAttack.h"
#include "game/dungeons/dragon/DungeonDragon.h"
#include "game/dungeons/dragon/PopupDragonNestEnter.h"
#include "game/dungeons/ghost/DungeonGhostTomb.h"
#include "game/dungeons/labyrinth/DungeonAncient.h"
#include "game/dungeons/labyrinth/PopupAncientLabyrinthEnter.h"
#include "game/dungeons/labyrinth/PopupAncientLabyrinthFloor.h"
#include "game/dungeons/lair/DungeonMonsterLair.h"
#include "game/dungeons/lair/PopupMonsterLairFloorDetail.h"
#include "game/dungeons/ruins/DungeonRuins.h"
#include "game/dungeons/ruins/PopupUndergoundRuinsFloor.h"
#include "game/dungeons/ruins/PopupUndergoundRuinsFloorDetail.h"
#include "game/dungeons/stone/DungeonStoneOrigin.h"
#include "game/dungeons/stone/PopupStoneOriginResult.h"
#include "game/dungeons/towers/TowerOfMemory.h"
#include "game/online/ServerClock.h"
#include "game/summon/SummonScreenTest.h"
#include "game/ui/SpriteTable.h"
#include "game/ui/popups/Toast.h"
#include <set>

namespace Kel {

namespace {

using enum eDungeonType;
constexpr eItemType TICKET = eItemType::dungeon_ticket;

class DungeonTest : public SummonScreenTest {
protected:
    DungeonTest()
    {
        // The rows differ in what limits them: the labyrinth has 2 free plays and 5 with tickets,
        // the lair has neither free plays nor a daily limit, and the ruins owe a reward of 11
        // after 2 plays. The scythe tower opens on days 1 and 7 only.
        UseTable<Dungeon>(
            "type,name_id,open_day,free_play_cnt,daily_play_cnt,need_ticket,need_play_cnt_for_reward,reward_cnt\n"
            "ancient_labyrinth,5301,,2,5,1,0,0\nmonster_lair,5302,,0,0,1,0,0\nundergound_ruins,5303,,2,5,1,2,11\n"
            "monarch_memory,5301,,0,1,1,0,0\nscythe_memory,5301,\"1,7\",0,1,1,0,0");
    }
};

TEST_F(DungeonTest, FreePlaysComeFirstThenTicketsUpToTheDailyLimit)
{
    Item::Add("", TICKET, 6);
    std::vector<int> shown;
    // The remaining count is noted before each attempt, the refused one included. Two free plays
    // leave it at 5, five ticket plays take it down to 0, and the eighth attempt fails: 8 entries
    // for 7 plays.
    do
        shown.push_back(Dungeon::GetRemainDailyPlayCnt(ancient_labyrinth));
    while (Dungeon::CheckPlayable(ancient_labyrinth, 1, 1));
    EXPECT_THAT(shown, testing::ElementsAre(5, 5, 5, 4, 3, 2, 1, 0));

    Restart();
    // Five of the six tickets paid for the plays after the free ones.
    EXPECT_EQ(Held(TICKET), 1);
    Dungeon::ResetDaily();
    EXPECT_EQ(Dungeon::GetRemainDailyPlayCnt(ancient_labyrinth), 5);
    // The daily reset gives back the entries but leaves the total of 2 free and 5 ticket plays.
    EXPECT_EQ(Dungeon::GetPlayCnt(ancient_labyrinth), 7);
}

TEST_F(DungeonTest, WithoutADailyLimitOnlyTicketsDecide)
{
    Item::Add("", TICKET, 1);
    EXPECT_TRUE(Dungeon::CheckPlayable(monster_lair, 1, 1));
    // A daily limit of 0 means none, so it is the single ticket, now spent, that ends the plays.
    EXPECT_FALSE(Dungeon::IsPlayable(monster_lair));
    EXPECT_FALSE(Dungeon::CheckPlayable(monster_lair, 1, 1));
    EXPECT_EQ(Dungeon::GetPlayCnt(monster_lair), 1);
}

TEST_F(DungeonTest, LaddersKeepTheirOwnBestAndShareOneCount)
{
    Dungeon::SetClearId(undergound_ruins, 5, 7);
    // A lower floor cleared later does not replace the better one: 7 stays.
    Dungeon::SetClearId(undergound_ruins, 5, 3);
    Dungeon::CheckPlayable(undergound_ruins, 5, 1);
    // The play on ladder 5 is counted in the entry 301, while the best floor stands in the
    // ladder's own entry 305.
    EXPECT_EQ(Dungeon::SaveDataToString(false),
              R"({"items":[{"type_id":301,"daily_play_cnt":1,"clear_id":0,"play_cnt":1},)"
              R"({"type_id":305,"daily_play_cnt":0,"clear_id":7,"play_cnt":0}]})");
}

TEST_F(DungeonTest, AWeaponTowerNeedsTheMonarchsTenthFloorAndItsDayOnTheServer)
{
    // An empty lock text means open. The server's clock is set first, because the opening day is
    // judged by it.
    const auto isOpenOn = [](int _january) {
        ServerClock::Synchronize(DateTime::FromDate(2027, 1, _january));
        return TowerOfMemory::GetLockText(scythe_memory).empty();
    };
    // Monday is an opening day, so on the 4th only the missing tenth floor keeps the tower shut.
    // Once floor 10 is cleared, the day alone decides.
    Dungeon::SetClearId(monarch_memory, 1, 9);
    EXPECT_FALSE(isOpenOn(4));
    Dungeon::SetClearId(monarch_memory, 1, 10);
    EXPECT_TRUE(isOpenOn(4)) << "Monday";
    EXPECT_FALSE(isOpenOn(5));
    EXPECT_TRUE(isOpenOn(10)) << "Sunday";

    // A cell that is no number and one below zero give no item, and only the 20 souls are left, of
    // the tower's own kind.
    UseTable<BattleMemoryWeapon>("id,reward_dia,reward_ruby,reward_soul\n1,abc,-5,20");
    EXPECT_THAT(TowerOfMemory::GetRewardItems(claw_memory, 1),
                testing::ElementsAre(ItemData(eItemType::claw_soul, 20)));
}

TEST_F(DungeonTest, ASweepOfAClearedFloorCostsAnEntryAndOpensItsBoxes)
{
    // The chances of 100 take the luck out of it: 60 monsters drop 1000 gold each and a box each.
    UseTable<DungeonAncient>("monster_cnt,drop_box_chance,drop_gold,drop_gold_chance,reward_soul,reward_opal,reward_"
                             "dia,reward_growth_stone,reward_exp,reward_gold\n"
                             "60,100,1000,100,1,1,1,1,1,1");
    Popup::Make<PopupAncientLabyrinthEnter>().Show(1, nullptr);
    TapOnPopup("Sweep");
    // The floor is not cleared yet, so the sweep is refused and no entry is used.
    EXPECT_EQ(Dungeon::GetPlayCnt(ancient_labyrinth), 0);

    Dungeon::SetClearId(ancient_labyrinth, 1, 1);
    Popup::Make<PopupAncientLabyrinthEnter>().Show(1, nullptr);
    TapOnPopup("Sweep");
    RunFor(10);
    EXPECT_EQ(Dungeon::GetPlayCnt(ancient_labyrinth), 1);

    int64_t total = 0;
    for (auto type = eItemType::ruby; type <= eItemType::gun_soul; type = Offset(type, 1))
        total += Held(type);
    // 60 monsters with 1000 gold make 60000, and 60 boxes add one item each. The sum runs over a
    // range of item types because the content of a box is drawn by chance.
    EXPECT_EQ(total, 60 * 1000 + 60);
}

TEST_F(DungeonTest, AnEntryPastTheDailyLimitShowsNoneLeftAndSaysWhyItIsRefused)
{
    Item::Add("", TICKET, 3);
    // One more than the 2 free and 5 ticket plays of a day, so a plain subtraction would give -1;
    // the popup has to show 0 of 5.
    Dungeon::SetDailyPlayCnt(ancient_labyrinth, 8);
    auto& popup = Popup::Make<PopupAncientLabyrinthEnter>();
    popup.Show(1, nullptr);
    RunFor(0.5);
    EXPECT_EQ(popup.GetNode().Get("Plays").As<Text>().Get(), Localize::Get(5058, 0, 5));
    TapOnPopup("Enter");
    RunFor(0.3);
    // A refused entry leaves the popup open, explains itself in a toast and spends no ticket.
    EXPECT_TRUE(popup.IsActive());
    EXPECT_EQ(Toast::Instance().GetNode().Get("Message").As<Text>().Get(), Localize::Get(10));
    EXPECT_EQ(Held(TICKET), 3);
}

TEST_F(DungeonTest, AFloorListOpensFiveRowsAboveTheFirstUnclearedFloor)
{
    std::string floors = "monster_cnt\n";
    for (int floor = 1; floor <= 30; ++floor)
        floors += "1\n";
    UseTable<DungeonAncient>(floors);
    // Best cleared floor, and the rows above the top of the list.
    for (const auto& [cleared, rows] : {std::pair{3, 0}, {9, 5}}) {
        Dungeon::SetClearId(ancient_labyrinth, 1, cleared);
        auto& popup = Popup::Make<PopupAncientLabyrinthFloor>();
        popup.Show();
        const auto& list = popup.GetNode().Get("Floors").As<UIVScroll>();
        EXPECT_FLOAT_EQ(list.GetContentPos(), rows * list.GetItemOffsetY()) << cleared;
        popup.Hide();
        RunFor(1);
    }
}

TEST_F(DungeonTest, ALairAreaPaysOnceWhenAllOfItIsCleared)
{
    // Rows 1 and 2 form area 1, and row 3 is area 2. Row 1 names no class and row 3 has a chance
    // of 0, so only row 2 pays, with 3 of class 4.
    UseTable<DungeonMonsterLair>(
        "id,area,order,weapon_type,reward_class_chance,reward_class_id,reward_class_cnt,reward_class_cnt_chance\n"
        "1,1,1,1,100,0,,\n2,1,2,1,100,4,3,100\n3,2,1,1,0,4,3,100");
    // The name joins the area with the order as a letter: area 1, order 2.
    EXPECT_EQ(DungeonMonsterLair::GetName(2), "1-B");
    EXPECT_EQ(DungeonMonsterLair::GetRewardItems(1).size() + DungeonMonsterLair::GetRewardItems(3).size(), 0u);
    // The three come as separate items of one, not as one item of three.
    EXPECT_EQ(DungeonMonsterLair::GetRewardItems(2), std::vector(3, ItemData(eItemType::player_class, 4, 1)));

    Dungeon::SetClearId(monster_lair, 1, 1);
    // Area 1 ends with floor 2, so clearing its first floor earns nothing yet.
    EXPECT_FALSE(DungeonMonsterLair::IsReadyToReward());
    Dungeon::SetClearId(monster_lair, 1, 2);
    Dungeon::Save(false);
    Popup::Make<PopupMonsterLairFloorDetail>().Show(1, nullptr, nullptr);
    TapOnPopup("Claim");
    EXPECT_EQ(TopPopup(), "PopupReward");
    Restart();
    EXPECT_TRUE(DungeonMonsterLair::IsAreaClear(1));
    // The claim outlasts the restart: the area still counts as cleared, but it does not pay again.
    EXPECT_FALSE(DungeonMonsterLair::IsReadyToReward());
}

TEST_F(DungeonTest, TheRuinsDropTheirLaddersTypeAndGiveOneSummonADay)
{
    // Both chances of the drop count are 0, and the first count, 2, is the one that comes out.
    UseTable<DungeonRuins>("drop_equip_rank,drop_equip_star,drop_equip_cnt,drop_equip_cnt_chance,boss_atk,boss_hp\n2,1,"
                           "\"2,9\",\"0,0\",1,1.5E+3");
    EXPECT_EQ(DungeonRuins::GetDropItems(eEquipType::wing, 1), std::vector(2, ItemData(eItemType::equip, 405, 1)));
    // With 1.5E+3 as the boss's hp, asking for the boss throws, while GameStart catches this and
    // answers false.
    EXPECT_ANY_THROW(DungeonRuins::GetBossMonster(1));
    EXPECT_FALSE(DungeonRuins::GameStart(eEquipType::wing, 1));

    // The reward needs 2 plays, so after one the tap opens nothing and the floor popup stays on
    // top.
    Dungeon::SetDailyPlayCnt(undergound_ruins, 1);
    Popup::Make<PopupUndergoundRuinsFloor>().Show(nullptr);
    TapOnPopup("Summon");
    EXPECT_EQ(TopPopup(), "PopupUndergoundRuinsFloor");
    Dungeon::SetDailyPlayCnt(undergound_ruins, 2);
    TapOnPopup("Summon");
    TapOnPopup("Rings");
    RunFor(5);
    TapOnPopup("Confirm");
    EXPECT_EQ(TopPopup(), "PopupUndergoundRuinsFloor");
    // The 11 pieces are the table's reward_cnt, and the summon is used up with them.
    EXPECT_EQ(CountEquipment(), 11);
    EXPECT_FALSE(DungeonRuins::IsReadyToReward());
}

TEST_F(DungeonTest, TheRuinsSayWhichWeaponALadderNeedsAndWhyAFloorIsShut)
{
    // Row1 is the scythe's ladder, so with a scythe in hand the second row asks for another
    // weapon.
    User::SetWeaponType(eEquipType::scythe);
    Popup::Make<PopupUndergoundRuinsFloor>().Show(nullptr);
    TapOnPopup("Row2/Enter");
    const std::string refusal = Toast::Instance().GetNode().Get("Message").As<Text>().Get();
    EXPECT_EQ(refusal, Localize::Get(TEXT_WRONG_WEAPON));
    // The ladders share the words with the familiars' battles.
    EXPECT_THAT(refusal, testing::Not(testing::HasSubstr("familiar")));

    // One cleared floor opens the second and no more: the third keeps its lock and states the
    // condition.
    Dungeon::SetClearId(undergound_ruins, ToInt(eEquipType::scythe), 1);
    Popup::Make<PopupUndergoundRuinsFloorDetail>().Show(eEquipType::scythe, nullptr);
    RunFor(0.5f);
    Node& floors = Popup::GetShowing().back()->GetNode();
    EXPECT_FALSE(floors.Get("Row2/Lock").IsActiveSelf());
    EXPECT_EQ(floors.Get("Row3/Lock/Condition").As<Text>().Get(), Localize::Get(5098));
}

TEST_F(DungeonTest, EachLadderOfTheRuinsHasItsOwnPictures)
{
    Popup::Make<PopupUndergoundRuinsFloor>().Show(nullptr);
    RunFor(0.5f);
    Node& ladders = Popup::GetShowing().back()->GetNode();
    // The first and the last of these rows are compared, so a picture shared by all ladders would
    // fail one of them.
    for (const auto& [row, type] : {std::pair{"Row1", eEquipType::scythe}, {"Row6", eEquipType::acc}})
        for (const char* icon : {"Emblem", "Mark"})
            EXPECT_EQ(ladders.Get(Format("{0}/{1}", row, icon)).As<Image>().GetSprite().Name(),
                      Format("icons/white-{0}", type))
                << row << " " << icon;

    for (const eEquipType type : {eEquipType::scythe, eEquipType::wing, eEquipType::acc}) {
        Popup::Make<PopupUndergoundRuinsFloorDetail>().Show(type, nullptr);
        RunFor(0.5f);
        Node& floors = Popup::GetShowing().back()->GetNode();
        const Image& background = floors.Get("Background").As<Image>();
        EXPECT_EQ(background.GetSprite().Name(), Format("dungeons/ruins-hall-{0}", type));
        // A background stretched to its node would pass the name check above but not this one.
        EXPECT_EQ(background.GetNode().GetSize(), background.GetSprite().Size()) << "at its own size";
        for (const char* row : {"Row1", "Row3"})
            EXPECT_EQ(floors.Get(Format("{0}/Panel", row)).As<Image>().GetSprite().Name(),
                      Format("dungeons/ruins-panel-{0}", type));
    }
}

/// With every mode of the tables.
using AmbushTest = SummonScreenTest;

TEST_F(AmbushTest, AnAreaShowsItsOwnPictureAndOneBeyondThePicturesTheNearest)
{
    // Areas outside the pictures 1 to 10 take the nearest end: 0 shows the first and 99 the tenth.
    for (const auto& [area, picture] : {std::pair{1, 1}, {4, 4}, {0, 1}, {99, 10}}) {
        Popup::Make<PopupHeroAttack>().Show(area);
        RunFor(0.2f);
        const Image& shown = Popup::GetShowing().back()->GetNode().Get("Area").As<Image>();
        EXPECT_EQ(shown.GetSprite().Name(), Format("dungeons/ambush-area-{0}", picture)) << area;
    }
}

TEST_F(DungeonTest, LineBossesGrowAndTheDragonSealsThreeSkillsForTheDay)
{
    // The 20.5 percent become 20 before they are applied: 1000 grows by 200. Rounded up to 21 they
    // would give 1210.
    UseTable<DungeonDragon>("hp_inc_threshold\n20.5");
    BigInteger hp = 1000;
    DungeonDragon::GetNextHp(hp);
    EXPECT_EQ(hp, 1200) << "a half rounds to even";

    // The results are whole powers of e cut to integers: e^8 is 2980.96, e^10 is 22026.47, e^1 is
    // 2.72 and e^0 is 1. So 2 and 1 stay as they are, and 0, which has no logarithm, has to stay
    // 0.
    for (const auto& [before, after] : {std::pair{1000, 2980}, {2980, 22026}, {2, 2}, {1, 1}, {0, 0}}) {
        BigInteger atk = before;
        DungeonGhostTomb::GetNextAtk(atk);
        EXPECT_EQ(atk, after);
    }

    const std::vector<int> sealed = DungeonDragon::GetLockPassiveSkills();
    // The set drops repeats, so a size of 3 shows that no skill was drawn twice.
    EXPECT_EQ(std::set(sealed.begin(), sealed.end()).size(), 3u);
    // A second call gives the same list in the same order; the draw is kept and not made anew.
    EXPECT_EQ(DungeonDragon::GetLockPassiveSkills(), sealed);
}

TEST_F(DungeonTest, TheDragonsEntryShowsEachSealedSkillInTheFrameOfItsGrade)
{
    // The fixture's table has no row for the dragon's nest, so this one takes its place before the
    // popup reads it.
    UseTable<Dungeon>("type,name_id,open_day,free_play_cnt,daily_play_cnt,need_ticket,need_play_cnt_for_reward,"
                      "reward_cnt\ndragon_nest,5304,,1,2,1,0,0");
    Popup::Make<PopupDragonNestEnter>().Show();
    Node& popup = Popup::GetShowing().back()->GetNode();
    // The popup and the test can be compared because both get the draw that is already kept.
    const std::vector<int> sealed = DungeonDragon::GetLockPassiveSkills();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(sealed[i]);
        // The number stands twice in the path: the first seal is Seal1/Skill1.
        Node& icon = popup.Get(Format("Seal{0}/Skill{0}", i + 1));
        ASSERT_NE(icon.GetComponent<SkillIcon>(), nullptr);
        EXPECT_EQ(icon.GetComponent<SkillIcon>()->ID, sealed[i]);
        EXPECT_EQ(icon.Get("Frame").As<Image>().GetSprite(),
                  SpriteTable::GetCardFrame(static_cast<eRank>(Skill::GetBook(sealed[i]).rank)));
        EXPECT_EQ(icon.Get("SkillLv").As<Text>().Get(), "") << "a seal is no level of the player's";
        EXPECT_EQ(popup.Get(Format("SkillName{0}", i + 1)).As<Text>().Get(),
                  Localize::Get(Skill::GetBook(sealed[i]).name_id));
    }
}

TEST_F(DungeonTest, ASealOfASkillThatTheTablesLackIsDrawnAgain)
{
    const std::vector<int> passives = Skill::GetPassiveSkills();
    // The saved list is accepted although no table knows 99999. It is only when the seals are
    // asked for that the unknown one gives way to a passive skill that is not in the list yet.
    ASSERT_TRUE(DungeonDragon::StringToSaveData(
        Format(R"({{"lock_skills":[{0},99999,{1}]}})", passives.front(), passives.back()), false));
    const std::vector<int> sealed = DungeonDragon::GetLockPassiveSkills();
    EXPECT_EQ(std::set(sealed.begin(), sealed.end()).size(), 3u);
    for (const int skill : sealed)
        EXPECT_THAT(passives, testing::Contains(skill));
}

TEST_F(DungeonTest, AStoneKeepsItsTierAndDamageAndShowsTheLastTierAsNext)
{
    UseTable<DungeonStoneOrigin>("goal,reward_atk,reward_cri\n100,5,3\n400,10,6");
    // Stone 3 is at tier 2 with 100 damage. The critical value of 3000 below is the 3 of the first
    // row in thousandths.
    DungeonStoneOrigin::SetResult(3, 2, 100);
    DungeonStoneOrigin::Save(false);
    Restart();
    EXPECT_EQ(DungeonStoneOrigin::SaveDataToString(false), R"({"items":[{"id":3,"lv":2,"dmg":"100"}]})");
    EXPECT_EQ(DungeonStoneOrigin::GetStatValue(eStatType::critical), 3000);
    EXPECT_EQ(DungeonStoneOrigin::GetStatValue(eStatType::inc_dmg), 0);

    // The damage of 100 against the goal of 400 makes 25 percent. Tier 3 lies past the two rows,
    // so it is measured by the last goal as well, and the part that shows a further tier is
    // hidden.
    for (const int lv : {2, 3}) {
        auto& result = Popup::Make<PopupStoneOriginResult>();
        result.Show(3, lv);
        EXPECT_EQ(result.GetNode().Get("Then").IsActiveSelf(), lv == 2);
        EXPECT_EQ(result.GetNode().Get("Progress/Label").As<Text>().Get(), "25.00%");
    }
}

TEST_F(DungeonTest, AStageSkipsEmptyMonsterCellsAndRollsABossSeveralTimes)
{
    UseTable<Stage>("monster_cnt,monster_type1,monster_type2,monster_type3,monster_hp,dodge,drop_gold,drop_chip_chance,"
                    "boss_drop_cnt\n4,mob_01,,boss_02,50,1.5,7,100,3");
    int count = 0;
    // The table has one row, and stage 99 still gets its monsters. The empty second cell is passed
    // over, so the boss comes at index 1 and not 2.
    const std::vector<MonsterData> monsters = Stage::GetMonsters(99, count);
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[1].res_name, "boss_02");
    // Dodge is kept in thousandths, so 1.5 becomes 1500. The table has no attack column, which
    // reads as 0.
    EXPECT_EQ(monsters[1].dodge, 1500);
    EXPECT_EQ(monsters[1].atk, 0);
    // The chip chance of 100 makes the number of drops certain, so the boss's three rolls give
    // exactly three times the items of one.
    EXPECT_EQ(Stage::GetDropItems(true, 1).size(), 3 * Stage::GetDropItems(false, 1).size());
}

} // namespace

} // namespace Kel
