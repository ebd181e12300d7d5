/*
 * Tests the skill screens, from a single icon and tooltip up to the detail, slot and tray popups,
 * mostly by tapping them and then reading Skill, SkillSlot, SkillTray, Item and Equip. Most tests
 * set up levels, ruby or weapon copies first, because these decide which controls a popup offers.
 * Several purchases are tried once without the means and once with them, and Restart() comes
 * before the final checks where the result has to persist.
 */
#include "engine/ui/Control.h"
#include "game/character/ScreenTest.h"
#include "game/character/skills/PopupPassiveSkillTraySetting.h"
#include "game/character/skills/PopupSkillDetail.h"
#include "game/character/skills/PopupSkillSlotOpenConfirm.h"
#include "game/character/skills/Skill.h"
#include "game/character/skills/SkillIcon.h"
#include "game/character/skills/SkillSlot.h"
#include "game/character/skills/SkillTooltip.h"
#include "game/character/skills/SkillTray.h"
#include "game/dungeons/Dungeon.h"
#include "game/equipment/gear/Equip.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

namespace {

using SkillMenuTest = CharacterScreenTest;

TEST_F(SkillMenuTest, AnIconsFrameOverhangsOnlyForTheTopGradeAndAnEmptySlotTurnsItsPictureBlack)
{
    int ultimate = 0;
    int lower = 0;
    // Each match overwrites the one before, so any one skill of the top grade and any one of a
    // lower grade remain. A 0 means that none was found, which the assertion below catches.
    for (const auto& [id, book] : Skill::GetBooks())
        (book.rank == static_cast<int>(eRank::ultimate) ? ultimate : lower) = id;
    ASSERT_TRUE(ultimate > 0 && lower > 0);
    // The overhang is a fixed 20 units and not a share of the size, so two sizes are needed to
    // tell these apart: the factor is 100 / 80 = 1.25 for the small icon and 152 / 132, about
    // 1.15, for the large one.
    for (const float size : {80.0f, 132.0f}) {
        SkillIcon& icon =
            Build(Format("<canvas><skill-icon name='Icon' size='{0}'/></canvas>", size)).Get("Icon").As<SkillIcon>();
        const Node& frame = icon.GetNode().Get("Frame");
        const Image& picture = icon.GetNode().Get("Emblem").As<Image>();
        const Rect card = icon.GetNode().GetWorldRect();

        icon.Set(ultimate, 1);
        const Rect outer = frame.GetWorldRect();
        // World rectangles may be scaled by the canvas, so the frame is compared with the card as
        // a ratio instead of in units.
        EXPECT_NEAR(outer.Width(), card.Width() * (size + 20) / size, 0.01f) << size;
        EXPECT_NEAR(outer.Height(), card.Height() * (size + 20) / size, 0.01f) << size;
        EXPECT_NEAR(outer.Center().x, card.Center().x, 0.01f);
        EXPECT_NEAR(outer.Center().y, card.Center().y, 0.01f);

        icon.Set(lower, 1);
        EXPECT_NEAR(frame.GetWorldRect().Width(), card.Width(), 0.01f);
        // Kept for the empty slot below, which goes on using the last picture as a black
        // silhouette.
        const Sprite shown = picture.GetSprite();

        // Id 0 is the empty slot: the picture stays active but turns opaque black, the frame falls
        // back to the normal grade without overhang, and the level text is cleared.
        icon.Set(0);
        EXPECT_TRUE(picture.GetNode().IsActiveInHierarchy());
        EXPECT_EQ(picture.GetSprite(), shown);
        EXPECT_EQ(picture.GetColor(), (Color{0, 0, 0, 1}));
        EXPECT_EQ(frame.As<Image>().GetSprite(), SpriteTable::GetCardFrame(eRank::normal));
        EXPECT_NEAR(frame.GetWorldRect().Width(), card.Width(), 0.01f);
        EXPECT_EQ(icon.GetNode().Get("SkillLv").As<Text>().Get(), "");

        // Setting a skill after the empty slot must undo the black, even at level 0; otherwise a
        // reused icon would stay dark.
        icon.Set(lower, 0);
        EXPECT_EQ(picture.GetColor(), Color{});
    }
}

TEST_F(SkillMenuTest, TheTooltipBoxIsTenAboveAndBelowItsTextWhateverItsLength)
{
    // A closed skill says in one line when it opens; an open one tells all it does.
    const int id = Skill::GetActiveSkills(eEquipType::scythe).front();
    for (const bool isOpen : {false, true}) {
        // The last two values are the rank and the level, here rank 0 and level 1.
        Skill::Set(id, {id, isOpen, false, 0, 1});
        SkillTooltip& tooltip = SkillTooltip::Instance();
        tooltip.Show(id, 300);
        Run(0.1f);
        Node& box = tooltip.GetNode().Get("Box");
        const Text& text = box.Get("Description").As<Text>();
        // The 20 is 10 above plus 10 below. The preferred height is read from the text itself, so
        // the check holds for one line as well as for many.
        EXPECT_FLOAT_EQ(box.GetHeight(), text.PreferredHeight() + 20) << isOpen;
        tooltip.Hide();
    }
}

TEST_F(SkillMenuTest, AStepTakesRubyAndCopiesTogetherOrNeither)
{
    ReachLv(1);
    const int id = Skill::GetActiveSkills(eEquipType::scythe).front();
    int weaponId = 0;
    int cnt = 0;
    Skill::GetLvupNeedWeapon(id, weaponId, cnt);
    const BigInteger price = Skill::GetLvupNeedOpal(id);

    // There is ruby for one step but no copies yet, so the tap must end in a toast and leave the
    // ruby untouched.
    Give(eItemType::ruby, price);
    Open<PopupSkillDetail>(id, nullptr);
    Do("tap Step1");
    Do("expect Toast copies");
    EXPECT_EQ(Item::Get(eItemType::ruby), price);

    // Copies for two steps meet ruby for one. The first tap takes one share of each; the second
    // lacks ruby and must leave the remaining copies alone.
    Equip::SetCount(weaponId, 2 * cnt);
    Do("tap Step1");
    Do("tap Step1");
    Do("tidy");
    Restart();
    EXPECT_EQ(Skill::GetLv(id), 1);
    EXPECT_EQ(Equip::GetCount(weaponId), cnt);
    EXPECT_EQ(Item::Get(eItemType::ruby), 0);
}

TEST_F(SkillMenuTest, EveryStepOfEverySkillHasAPriceThatCanBePaid)
{
    Give(eItemType::ruby, 1'000'000'000);
    for (const int id : Skill::GetActiveSkills(eEquipType::gun)) {
        // The copies are refilled for each skill, so what one skill used up cannot stop the next
        // one early.
        for (const int weaponId : Equip::GetListIds(eEquipType::gun))
            Equip::SetCount(weaponId, 1000);
        // BuyStep() does the work in the condition and returns false once nothing more can be
        // bought. A step that could not be paid would also end the loop, and the rank or level
        // would then fall short below.
        while (Skill::BuyStep(id)) {
        }
        EXPECT_EQ(Skill::GetRank(id), Skill::GetBook(id).max_rank) << id;
        EXPECT_EQ(Skill::GetLv(id), Skill::GetMaxLv(id)) << id;
    }
}

TEST_F(SkillMenuTest, TheMaximumLevelShowsItsOwnStateAndStillOffersTheLastRank)
{
    const int id = Skill::GetActiveSkills(eEquipType::scythe).front();
    const Skill::Book& book = Skill::GetBook(id);
    // With a single rank the two cases below would both start at rank 0, so the first rank-up and
    // the last could not be told apart.
    ASSERT_GE(book.max_rank, 2);
    Give(eItemType::ruby, 1'000'000);
    for (const int weaponId : Equip::GetListIds(eEquipType::scythe))
        Equip::SetCount(weaponId, 1000);
    // Lists which step controls are visible in the topmost popup. The number is the last character
    // of the node's name, so "Step2" gives 2; this works for single digits only.
    const auto shownStep = [] {
        std::vector<int> shown;
        for (Node* step : Popup::GetShowing().back()->GetNode().FindAll("Step"))
            if (step->IsActiveInHierarchy())
                shown.push_back(step->GetName().back() - '0');
        return shown;
    };

    // A rank due below the maximum level is the rank-up; at the maximum level the control says so, and the last
    // rank is still bought from it.
    Skill::Set(id, {id, true, false, 0, book.rankup_add_lv});
    Open<PopupSkillDetail>(id, nullptr);
    EXPECT_EQ(shownStep(), std::vector{2});
    // The popup is closed before the skill is changed, so that the next one is built from the new
    // state and is the one on top.
    Popup::GetShowing().back()->Hide(false);

    // The skill is at its highest level but one rank short. Step3 must be tappable for that last
    // purchase, and afterwards stay visible but no longer respond.
    Skill::Set(id, {id, true, false, book.max_rank - 1, Skill::GetMaxLv(id)});
    Open<PopupSkillDetail>(id, nullptr);
    EXPECT_EQ(shownStep(), std::vector{3});
    Do("tap Step3");
    EXPECT_EQ(Skill::GetRank(id), book.max_rank);
    EXPECT_EQ(shownStep(), std::vector{3});
    EXPECT_FALSE(Popup::GetShowing().back()->GetNode().Get("Step3").As<Control>().IsInteractable());
}

TEST_F(SkillMenuTest, PassivesAreClaimedOneByOneOrAllAtOnce)
{
    ReachLv(30);
    // The count is taken before the first claim, so the test does not depend on how many passives
    // the table opens by level 30.
    const size_t claimable = Skill::GetClaimablePassives().size();
    Do("layout Panel/SkillPanel");
    Do("tap Learn");
    Do("tap Levels/Row2/Place1");
    Do("tap PopupSkillGet/OK");
    Do("tidy");
    EXPECT_EQ(Skill::GetClaimablePassives().size(), claimable - 1);

    Do("tap ClaimAll");
    Do("tidy");
    Do("back");
    Do("back");
    Do("absent Claimable");
    Do("tidy");
    Restart();
    EXPECT_TRUE(Skill::IsOpen(Skill::GetPassiveSkills().front()));
}

TEST_F(SkillMenuTest, ThePanelPutsThePassivesInLevelOrderForEveryoneThatReadsThem)
{
    // The passives open at levels 9, 3 and 6, so the order of their ids, 2001, 2002, 2003, differs
    // from the order of their levels, 2002, 2003, 2001.
    UseTable<Skill>("id,type,rank,name_id,weapon_type,lvup_need_weapon_type,open_lv\n"
                    "1101,1,1,2561010,scythe,scythe,1\n1102,1,2,2561020,scythe,scythe,1\n"
                    "1103,1,3,2561030,scythe,scythe,1\n1104,1,4,2561040,scythe,scythe,1\n"
                    "1105,1,5,2561050,scythe,scythe,1\n1106,1,6,2561060,scythe,scythe,1\n"
                    "2001,2,1,2570010,,scythe,9\n2002,2,1,2570020,,claw,3\n2003,2,1,2570030,,hammer,6\n");
    ReachLv(10);
    EXPECT_EQ(Skill::GetPassiveSkills(), (std::vector{2001, 2002, 2003}));

    // Laying out the panel reorders the list that GetPassiveSkills() returns, so later readers,
    // such as the popup opened below, see the level order too.
    Do("layout Panel/SkillPanel");
    EXPECT_EQ(Skill::GetPassiveSkills(), (std::vector{2002, 2003, 2001}));
    Do("expect Passives/Row1 " + Skill::GetName(2002));
    Do("tap Learn");
    Do("tap ClaimAll");
    for (const auto& [row, id] : {std::pair{1, 2002}, {2, 2003}, {3, 2001}})
        Do(Format("expect PopupSkillGet/Row{0}/Name {1}", row, Skill::GetName(id)));
}

TEST_F(SkillMenuTest, ASlotOpensEarlyForItsPrice)
{
    Open<PopupSkillSlotOpenConfirm>(3);
    Do("tidy");
    // Without ruby the tap opens nothing, and the popup has to stay up, since the next tap uses
    // the same button.
    Do("tap Open");
    EXPECT_FALSE(SkillSlot::IsOpen(3));

    Give(eItemType::ruby, SkillSlot::GetOpenPrice(3));
    Do("tap Open");
    Restart();
    EXPECT_TRUE(SkillSlot::IsOpen(3));
    EXPECT_EQ(Item::Get(eItemType::ruby), 0);
}

TEST_F(SkillMenuTest, ADungeonsTrayIsChosenAndTakenBackByTheSameBox)
{
    // With false as the last argument the dungeon's own choice is returned, and 0 when it has
    // none, instead of the stage's tray.
    const auto chosen = [] { return SkillTray::GetUsedTray(eBattleType::dragon_nest, eEquipType::claw, false); };
    Open<PopupPassiveSkillTraySetting>(eDungeonType::dragon_nest);
    Do("tap Weapons/Tab2");
    Do("tap Choice2");
    Do("tidy");
    EXPECT_EQ(chosen(), 2);
    // Tapping the chosen box again clears the choice, so the value goes from 2 back to 0.
    Do("tap Choice2");
    EXPECT_EQ(chosen(), 0);
}

TEST_F(SkillMenuTest, ADungeonsTraySaysWhereToFillItOnlyWhileItHoldsNoPassive)
{
    // A closed slot takes no skill, so slot 1 is opened first. The passive then goes into slot 1
    // of tray 2 and tray 1 stays empty, which is why the hint shows for the first choice and not
    // for the second.
    SkillSlot::SetOpen(1, true);
    SkillSlot::SetSkill(eEquipType::scythe, 2, 1, Skill::GetPassiveSkills().front());
    Open<PopupPassiveSkillTraySetting>(eDungeonType::dragon_nest);
    Do("tap Choice1");
    Do("tidy");
    Do("expect EmptyHint Skill page");
    Do("tap Choice2");
    Do("tidy");
    Do("absent EmptyHint");
}

} // namespace

} // namespace Kel
