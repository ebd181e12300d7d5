/*
 * Drives the equipment and crew menus as a player would, then checks the state behind them. Play
 * sends text commands to the driver, which taps, holds and looks for nodes by path, while some
 * tests press the input directly to interrupt a hold. Many tests then call Restart before reading
 * levels and items, so that a change held only in memory would be noticed. Where a result depends
 * on prices or chances, the test puts in a small table of its own, so that the expected numbers
 * can be worked out by hand.
 */
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/battle/Game.h"
#include "game/data/Balance.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/equipment/buffs/PopupScrollBuff.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/crew/options/CrewOpt.h"
#include "game/equipment/crew/skills/CrewPassiveSkill.h"
#include "game/equipment/crew/skills/CrewSpecialMove.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/gear/EquipLvupPrice.h"
#include "game/equipment/gear/PopupWeaponSelect.h"
#include "game/equipment/relics/Relic.h"
#include "game/equipment/runes/Rune.h"
#include "game/equipment/sets/EquipSet.h"
#include "game/equipment/treasures/Treasure.h"
#include "game/ui/popups/Popup.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenReader.h"

namespace Kel {

namespace {

using enum eItemType;

/// Works the menus by taps, and checks what they leave on the device.
class EquipmentScreensTest : public GameTest {
protected:
    EquipmentScreensTest()
    {
        Game::BattleType = eBattleType::stage;
        User::SetWeaponType(eEquipType::scythe);
        User::Instance().lv = User::GetMaxLv();
        Equip::SetOpenEquipType(eEquipType::scythe);
        Equip::SetCount(101, 17);
    }

    /// Runs driver commands, with time after each for a popup to open.
    void Play(std::initializer_list<std::string_view> _commands)
    {
        for (const std::string_view command : _commands) {
            const Json answer = m_driver.Execute(command);
            // A failed command is reported with its text and error, and the commands after it
            // still run.
            EXPECT_TRUE(answer["ok"].AsBool()) << command << ": " << answer["error"].AsText();
            m_driver.Run(0.5f);
        }
    }

    /// Holds a button until it repeats, and closes the popup under the finger.
    void CloseWhileHolding(std::string_view _button)
    {
        // A failed assertion leaves only this helper, so the calling test goes on.
        ASSERT_TRUE(Popup::IsShowing());
        Popup& popup = *Popup::GetShowing().back();
        Input::Press(CenterOf(popup.GetNode().Get(_button)));
        RunFor(0.55f);
        // The popup goes while the finger is still down, so the button gets no release of its own;
        // the finger is lifted two steps later.
        popup.Hide(false);
        Step(2);
        Input::Release({});
    }

    Driver m_driver{{.isBlank = true}};
};

TEST_F(EquipmentScreensTest, AHeldLevelUpStopsWhenTheStonesRunOut)
{
    UseTable<EquipLvupPrice>("normal_1\n10\n20\n30\n");
    Item::Add("", growth_stone, 119);
    Play({"layout Panel/EquipPanel", "tap List1/Item1/Open", "hold Reinforce/Lvup 2", "tidy"});
    Restart();
    // The last price repeats, so four levels cost 10 + 20 + 30 + 30 = 90 of the 119 stones. The 29
    // left do not pay for a fifth.
    EXPECT_EQ(Equip::GetLv(101), 4);
    EXPECT_EQ(Item::Get(growth_stone), 29);
}

TEST_F(EquipmentScreensTest, ClosingDuringAHoldStillSaves)
{
    UseTable<EquipLvupPrice>("normal_1\n10\n");
    Item::Add("", growth_stone, 1000);
    Play({"layout Panel/EquipPanel", "tap List1/Item1/Open"});
    CloseWhileHolding("Reinforce/Lvup");
    Restart();
    EXPECT_GT(Equip::GetLv(101), 0);
    // Each level costs 10, so this holds however many times the button repeated, provided that the
    // levels and the stones were both saved.
    EXPECT_EQ(Item::Get(growth_stone), 1000 - 10 * Equip::GetLv(101));
}

TEST_F(EquipmentScreensTest, AGameThatDiesDuringAHoldKeepsTheStonesWithTheLevels)
{
    UseTable<EquipLvupPrice>("normal_1\n10\n");
    Item::Add("", growth_stone, 1000);
    Play({"layout Panel/EquipPanel", "tap List1/Item1/Open"});
    // The finger is not lifted before the records are read back, so nothing that waits for the end
    // of the hold can help.
    Input::Press(CenterOf(Popup::GetShowing().back()->GetNode().Get("Reinforce/Lvup")));
    RunFor(1);
    // What a stage treasure does in the middle of the hold; then the game is gone.
    Item::Save(false);
    // Loading replaces what is in memory. Had saving the items written the spent stones without
    // the levels, the sum below would not come out.
    Equip::Load();
    Item::Load();
    EXPECT_GT(Equip::GetLv(101), 0);
    EXPECT_EQ(Item::Get(growth_stone), 1000 - 10 * Equip::GetLv(101));
}

TEST_F(EquipmentScreensTest, MergesTheChosenCountAndMountsTheResult)
{
    // 17 copies allow three merges of 5, so More cannot pass 3 and Fewer then gives 2. Those two
    // take 10 copies and leave 7, which the list shows against the 5 needed for the next merge.
    Play({"layout Panel/EquipPanel", "tap List1/Item1/Open", "tap PopupEquip/Tab2", "tap More", "tap Fewer",
          "expect Merging/Count 2", "tap Merging/Merge", "tidy", "tap Following", "tap PopupEquip/Tab1", "tap Mount",
          "back", "expect List1/Item2/Mounted", "absent List1/Item1/Mounted", "expect List1/Item1/Copies 7 / 5"});
    Restart();
    EXPECT_EQ(Equip::GetCount(101), 7);
    EXPECT_EQ(Equip::GetCount(102), 2);
    EXPECT_TRUE(Equip::IsMounted(102));
}

TEST_F(EquipmentScreensTest, TheBulkMergeKeepsToTheTickedRanks)
{
    Equip::SetCount(105, 5);
    Play({"layout Panel/EquipPanel", "tap Weapons/MergeAll", "tap Rank2", "tap MergeSelected", "tidy"});
    // The 17 copies would have been enough for three merges, but their rank was not ticked.
    EXPECT_EQ(Equip::GetCount(101), 17);
    EXPECT_EQ(Equip::GetCount(106), 1);
    Play({"tap PopupMerge/MergeAll"});
    // Merging everything takes the ticks out of account: 15 of the 17 copies go.
    EXPECT_EQ(Equip::GetCount(101), 2);
}

TEST_F(EquipmentScreensTest, ASetPaysItsDiamondsOnce)
{
    for (const int id : EquipSet::GetBook(1).GetNeedIds())
        Equip::AddCount(id, 1);
    Play({"layout Panel/EquipPanel", "tap MainTabs/Tab4", "tidy", "tap Row1/Claim", "back", "absent Row1/Claim"});
    Restart();
    EXPECT_TRUE(EquipSet::IsRewarded(1));
    // The balance equals one reward exactly, so the claim was paid once and was saved.
    EXPECT_EQ(Item::Get(dia), EquipSet::GetBook(1).reward_dia);
}

TEST_F(EquipmentScreensTest, AFailedRelicAttemptCostsItsPieceAndATreasureItsPriceOrNothing)
{
    // The chance starts at 100 and drops by 100 with each level, so the first attempt is sure to
    // succeed and the second is sure to fail.
    UseTable<Relic>("id,name_id,max_lv,dec_lvup_chance,stat_type,stat_lvup_val\n1,118,5,100,inc_gold,1\n");
    Relic::SetCount(1, 2);
    Item::Add("", ruby, Treasure::GetBook(1).price + 1);
    // Two pieces meet three taps: one gains the level, one is lost to the failure, and the third
    // tap has nothing to spend. The rubies cover the first treasure with 1 to spare, which does
    // not buy the second.
    Play({"layout Panel/EquipPanel", "tap MainTabs/Tab3", "tap Row1/Lvup", "tap Row1/Lvup", "tap Row1/Lvup", "tidy",
          "tap Kinds/Tab2", "tap Row1/Buy", "tap Row2/Buy", "tidy"});
    Restart();
    EXPECT_EQ(Relic::GetLv(1), 1);
    EXPECT_EQ(Relic::GetCount(1), 0);
    EXPECT_TRUE(Treasure::IsOpen(1));
    EXPECT_FALSE(Treasure::IsOpen(2));
    EXPECT_EQ(Item::Get(ruby), 1);
}

TEST_F(EquipmentScreensTest, ARuneResetRefundsOnlyOnceItIsPaid)
{
    Item::Add("", rune, 3);
    Play({"layout Panel/EquipPanel", "tap MainTabs/Tab5", "tap Runes/Lvup", "tap Circle/Tab3", "tap Runes/Lvup", "tidy",
          "tap Reset", "tap Pay", "tidy"});
    // With no diamonds the payment is refused, and the level and the spent runes stay as they
    // were.
    EXPECT_EQ(Rune::GetLv(3), 1);
    EXPECT_EQ(Item::Get(rune), 1);

    Item::Add("", dia, Balance::GetValue(eBalanceType::rune_reset_dia));
    // The popup is still open after the refusal, so Pay can be tapped again at once.
    Play({"tap Pay"});
    Restart();
    EXPECT_EQ(Rune::GetTotalLv(), 0);
    EXPECT_EQ(Item::Get(rune), 3);
    EXPECT_EQ(Item::Get(dia), 0);
}

TEST_F(EquipmentScreensTest, ARuneTellsItsNextShareAsTheShareItWillBe)
{
    std::string runes = "id,name_ko,name_id,lvup_need_cnt,max_lv,stat_type,stat_base_val,stat_lvup_val\n";
    for (int id = 1; id <= 6; ++id)
        runes += Format("{0},,260400{0},1,5,inc_dmg,0,1.5\n", id);
    UseTable<Rune>(runes);
    Rune::SetLv(1, 2);
    Play({"layout Panel/EquipPanel", "tap MainTabs/Tab5"});
    // Level 2 gives 3% and level 3 will give 3 * 1.5 = 4.5%. The text shows that whole share, not
    // the step of 1.5.
    EXPECT_EQ(ScreenReader().Find("Runes/Upcoming").node->GetComponent<Text>()->Get(), "4.5%");
}

// The runes stand at the top of the collapsed menu and in the middle of the expanded one, and take the menu's size as
// it is when their tab is shown again.
TEST_F(EquipmentScreensTest, TheRunesStandAtTheTopOfTheCollapsedMenuAndInTheMiddleOfTheExpandedOne)
{
    // The room above and below the runes in their page.
    const auto room = [] {
        const Node& contents = *ScreenReader().Find("Runes/Contents").node;
        const Rect page = contents.GetParent()->GetWorldRect();
        const Rect runes = contents.GetWorldRect();
        return std::pair(page.max.y - runes.max.y, runes.min.y - page.min.y);
    };
    Play({"layout Panel/EquipPanel", "tap MainTabs/Tab5"});
    EXPECT_NEAR(room().first, 0, 0.01f);
    // If both gaps were zero, the comparisons of the two below would hold wherever the runes
    // stood.
    ASSERT_GT(room().second, 0.1f) << "the page has no room to show the difference";

    Play({"tap EquipPanel/Expand"});
    EXPECT_NEAR(room().first, room().second, 0.01f);
    // The menu changes size while another page is showing, so the runes must be placed anew when
    // their tab returns.
    Play({"tap MainTabs/Tab1", "tap EquipPanel/Expand", "tap MainTabs/Tab5"});
    EXPECT_NEAR(room().first, 0, 0.01f);
    Play({"tap MainTabs/Tab1", "tap EquipPanel/Expand", "tap MainTabs/Tab5"});
    EXPECT_NEAR(room().first, room().second, 0.01f);
}

TEST_F(EquipmentScreensTest, TheWeaponChoiceAsksUnlessOneTypeIsLeft)
{
    std::vector<eEquipType> chosen;
    Popup::Make<PopupWeaponSelect>().Show(true, [&chosen](eEquipType _type) { chosen.push_back(_type); });
    // The scythe is already open, so it has no button. The back key does not close the popup, and
    // No leaves the choice unmade.
    Play({"run 0.5", "tidy", "back", "absent Choose1", "tap Choose2", "tap No", "tap Choose3", "tap Yes"});
    // With these types and the scythe open, gun is the only one left, and its tap is taken without
    // a question.
    for (const eEquipType type : {eEquipType::claw, eEquipType::hammer, eEquipType::wing})
        Equip::SetOpenEquipType(type);
    Play({"tap Choose5"});
    EXPECT_THAT(chosen, testing::ElementsAre(eEquipType::hammer, eEquipType::gun));
}

TEST_F(EquipmentScreensTest, EachTypesStarsStartJustPastItsLongestLabel)
{
    for (const eLanguage language : {eLanguage::Indonesian, eLanguage::English}) {
        // The language is set before the names are read and the popup is made, so both use the
        // same words.
        Localize::Refresh(language);
        // Attack, speed and range.
        const std::array names{Localize::Get(2605016), Localize::Get(2605017), Localize::Get(2605018)};
        PopupWeaponSelect& popup = Popup::Make<PopupWeaponSelect>();
        popup.Show(true, [](eEquipType) {});
        Play({"run 0.5", "tidy"});
        for (Node* ratings : popup.GetNode().FindAll("Ratings")) {
            // In the block's own units, whatever the scale of the popup.
            const auto leftOf = [ratings](const Node& _node) {
                return _node.GetWorldRect().min.x / ratings->GetWorldScale().x;
            };
            // If no label matched, this start value would remain and the checks on the stars would
            // fail.
            float labelsLeft = std::numeric_limits<float>::max();
            float widest = 0;
            for (const Text* label : ratings->GetComponentsInChildren<Text>()) {
                // A block may hold other texts, and those must not widen the column.
                if (std::ranges::find(names, label->Get()) == names.end())
                    continue;
                labelsLeft = std::min(labelsLeft, leftOf(label->GetNode()));
                widest = std::max(widest, label->PreferredWidth());
            }
            // All three rows share one start: with labels at 100 and the widest 60 wide, each
            // first star stands at 165.
            for (const char* row : {"Attack", "Speed", "Range"})
                EXPECT_NEAR(leftOf(ratings->Get(row).Get("Star1")), labelsLeft + widest + 5, 0.5f) << row;
        }
        popup.Hide(false);
        Step(2);
    }
}

TEST_F(EquipmentScreensTest, AScrollIsFreeOnceAndThenWaitsOutItsTime)
{
    Popup::Make<PopupScrollBuff>().Show();
    Play({"run 0.5", "tap Scroll2/Free", "expect Scroll2/Waiting", "expect Scroll1/Free", "tidy"});
    // The free use is not taken from the daily count, and the other scroll keeps its own free use.
    EXPECT_EQ(ScrollBuff::GetRemainDailyCnt(2), ScrollBuff::GetMaxDailyCnt(2));
    // Taking off the full duration ends the wait without running the game that long.
    ScrollBuff::AddRemainDuration(2, -ScrollBuff::GetDuration(2));
    Play({"run 1", "expect Scroll2/Use", "absent Scroll2/Free"});
}

TEST_F(EquipmentScreensTest, TheScrollsTitleIsTheScrollBesideItsWordsInTheMiddleOfTheRibbon)
{
    Popup::Make<PopupScrollBuff>().Show();
    RunFor(0.5f);
    Node& popup = Popup::GetShowing().back()->GetNode();
    Node& title = popup.Get("TitleBar/TitleCondition");
    const Rect icon = title.Get("LockIcon").GetWorldRect();
    const Rect words = title.Get("Condition").GetWorldRect();
    EXPECT_EQ(title.Get("Condition").As<Text>().Get(), Localize::Get(2605026));
    EXPECT_EQ(title.Get("LockIcon").As<Image>().GetSprite(), Sprite::Find("icons/scroll"));
    EXPECT_LT(icon.Center().x, words.Center().x) << "the scroll stands before the words";
    // It is the pair that is centred, from the left edge of the scroll to the right edge of the
    // words, not either one alone.
    EXPECT_NEAR((icon.min.x + words.max.x) / 2, popup.Get("TitleBar").GetWorldRect().Center().x, 1);
    EXPECT_NEAR(icon.Center().y, words.Center().y, 1);
}

TEST_F(EquipmentScreensTest, RerollsSpareALockedSlotAndCountEvenIfThePopupClosesUnderTheFinger)
{
    // With a single row and a range of one number, every roll gives inc_exp 7, so a locked slot
    // that was rolled would show it.
    UseTable<CrewOpt>("id,type,type_chance,r1_range,grade_chance\n1,inc_exp,1,7,1\n");
    CrewList::SetOpen(101);
    CrewList::SetOpen(102);
    CrewOpt::SetOpt(1, 1, eStatType::inc_gold, 3);
    // The chips pay for one reroll and leave 1, so a held button that repeats cannot change the
    // result.
    Item::Add("", chip, CrewOpt::GetResetChip(1) + 1);
    Play({"layout Panel/CrewPanel", "tap Crew1", "tap PopupCrewInfo/Tabs/Tab2", "tap Option1/Lock", "tidy"});
    CloseWhileHolding("Reroll");
    // Read before the restart: the new option must count at once, although the popup closed during
    // the hold.
    EXPECT_EQ(GameData::GetStatValue(eStatType::inc_exp), 7000);
    Restart();
    EXPECT_EQ(CrewOpt::GetOpt(1, 1).statType, eStatType::inc_gold);
    EXPECT_EQ(CrewOpt::GetOpt(1, 2).value, 7000);
    EXPECT_EQ(Item::Get(chip), 1);
}

TEST_F(EquipmentScreensTest, LevelsAFamiliarsSkillsAndPicksAnotherMember)
{
    CrewList::SetOpen(101);
    CrewList::SetOpen(102);
    const auto [first, second] = CrewPassiveSkill::GetLvupPrice(1);
    // Exactly one level of the passive and one of the special move can be paid for, so the second
    // tap on SpecialMove changes nothing.
    Item::Add("", {first, second, CrewSpecialMove::GetLvupPrice(1)});
    Play({"layout Panel/CrewPanel", "tidy", "tap Crew1", "tap Passive1/Lvup", "tidy", "tap Kinds/Tab2",
          "tap SpecialMove/Lvup", "tap SpecialMove/Lvup", "tidy", "tap PopupCrewInfo/Tabs/Tab3", "tap Row2/Mount",
          "expect Row2/Used", "absent Row3/Mount", "tidy"});
    Restart();
    EXPECT_EQ(Crew::GetPassiveLv(1, 1), 1);
    EXPECT_EQ(Crew::GetSpecialLv(1), 1);
    EXPECT_EQ(Item::Get(first.type), 0);
    EXPECT_EQ(Crew::GetUsedID(1), 102);
}

TEST_F(EquipmentScreensTest, AFamiliarsTrialNeedsItsWeapon)
{
    // Start is refused: the popup stays open and a message about switching appears.
    Play({"layout Panel/CrewPanel", "tap Roster", "tidy", "tap Row1/Slot2", "tap Start",
          "expect PopupCrewBattleInfo/Start", "expect Toast/Message Switch", "tidy"});
}

} // namespace

} // namespace Kel
