/*
 * Each test enters the running game against the test server and works the top and bottom bars
 * through scripted taps or direct calls. The checks then look at what the menus show, which tab is
 * open, and what reached the server or the telemetry. Scrolls, tabs, the chat, the options, the
 * guide, the power save, the music and the wallet are covered in turn.
 */
#include "engine/ui/Slider.h"
#include "game/battle/hud/GameTouchMgr.h"
#include "game/character/skills/SkillPanel.h"
#include "game/core/SndMgr.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/equipment/buffs/ScrollBuffIcon.h"
#include "game/online/OnlineTest.h"
#include "game/online/chat/ChatPanel.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/online/telemetry/Telemetry.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/shell/menus/MenuTop.h"
#include "game/ui/popups/PopupIndicator.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

namespace {

using testing::ElementsAre;
using enum MenuBottom::eMenuType;
namespace Op = Protocol::Op;

/// The top and bottom bars of the battle, in the running game.
class MenusTest : public OnlineTest {
protected:
    // Gives the ids in the order of the icons in the menu; a slot without a scroll counts as 0.
    static std::vector<int> ShownScrolls()
    {
        std::vector<int> ids;
        for (const ScrollBuffIcon* icon : MenuTop::Instance->GetNode().GetComponentsInChildren<ScrollBuffIcon>())
            ids.push_back(icon->ID);
        return ids;
    }

    static int CountShopVisits()
    {
        return std::ranges::count_if(Telemetry::GetSink(Telemetry::eSink::attribution).Latest(), [](auto& _line) {
            return Json::Parse(_line)["kind"].AsText() == "checkinshop_first";
        });
    }
};

TEST_F(MenusTest, TheTopMenuShowsRunningScrollsShortestFirstAndCountsThemDown)
{
    Enter();
    EXPECT_THAT(ShownScrolls(), ElementsAre(0, 0, 0));

    ScrollBuff::AddRemainDuration(1, 30);
    ScrollBuff::AddRemainDuration(2, 10);
    ScrollBuff::AddRemainDuration(3, 20);
    // The durations are added first and the change is raised once, after which the icons must be
    // sorted by time left: 10, 20, 30 seconds for scrolls 2, 3 and 1.
    ScrollBuff::Changed().Raise();
    EXPECT_THAT(ShownScrolls(), ElementsAre(2, 3, 1));

    Do("run 12");
    EXPECT_THAT(ShownScrolls(), ElementsAre(3, 1, 0)) << "the one that ran out leaves, and the rest move up";
    // 30 less 12 leaves 18; the margin allows for a countdown that is one whole second off.
    EXPECT_NEAR(ScrollBuff::GetRemainDuration(1), 18, 1.01) << "a shown scroll loses a second a second";
}

TEST_F(MenusTest, ATabClosesWhenPressedAgainAndTheShopCountsOnlyTheFirstVisit)
{
    Enter();
    MenuBottom& menu = *MenuBottom::Instance;
    // A click on the open tab closes it, a click on another switches straight over, and -1 closes
    // whatever is open and does nothing when all is closed.
    const struct {
        int click;
        MenuBottom::eMenuType open;
    } steps[] = {{2, equip}, {2, none}, {2, equip}, {0, character}, {-1, none},
                 {-1, none}, {5, shop}, {5, none},  {5, shop}};
    for (const auto& step : steps) {
        menu.Click(step.click);
        Do("run 0.2");
        EXPECT_EQ(menu.CurrMenuType, step.open) << "after a click on " << step.click;
    }
    EXPECT_TRUE(AppsFlyerMgr::IsEventSended(eEVENT_TYPE::checkinshop_first));
    // The steps open the shop twice, yet the event may be in the sink only once.
    EXPECT_EQ(CountShopVisits(), 1);
}

// Closing the chat leaves an open menu as the player left it, and with none open the battle keeps the screen.
TEST_F(MenusTest, ClosingTheChatLeavesTheOpenMenuAlone)
{
    Enter();
    MenuBottom& menu = *MenuBottom::Instance;
    menu.Click(1);
    Do("run 0.5");
    SkillPanel::Instance->SetExpandPanel(false);
    UIButtonTab& weapons = SkillPanel::Instance->GetNode().Get("Weapons").As<UIButtonTab>();
    // Picks a tab other than the current one, so that a panel opened afresh would give itself away
    // by its changed index.
    const int other = weapons.IDX == 0 ? 1 : 0;
    weapons.Click(other);
    Do("run 0.2\ntap ChatPanel/Bar\nrun 0.5\ntap ChatPanel/Close\nrun 0.5");
    EXPECT_EQ(menu.CurrMenuType, skill);
    EXPECT_EQ(weapons.IDX, other) << "the skill panel was not opened again";
    EXPECT_TRUE(ChatPanel::Instance->GetNode().Get("Bar").IsActiveInHierarchy());

    // The same round through the chat with no menu open: closing it must not bring the skill menu
    // back.
    menu.Click(-1);
    Do("run 0.2\ntap ChatPanel/Bar\nrun 0.5\ntap ChatPanel/Close\nrun 0.5");
    EXPECT_EQ(menu.CurrMenuType, none);
}

TEST_F(MenusTest, TheOptionsSendNothingWhenOpenedAndUndoWhatTheServerRefused)
{
    Enter();
    // Entering the game may already have sent tokens, so only the difference made by opening the
    // options counts.
    const int tokens = m_server.Count(Op::SET_PUSH_TOKEN);
    Do("tap MenuTop/Options\nrun 1");
    EXPECT_EQ(m_server.Count(Op::SET_PUSH_TOKEN), tokens) << "setting the switches is no change";

    // The refusal hits one request: the first tap leaves the language at English, and the same tap
    // repeated moves it to Korean.
    m_server.Fail(Op::SET_COUNTRY, 500);
    Do("tap PopupOption/Language\nrun 1");
    EXPECT_THAT(TopPopupText(), Says(1200065));
    Do("back\nrun 0.5");
    EXPECT_EQ(User::systemLanguage(), eLanguage::English);
    Do("tap PopupOption/Language\nrun 1");
    EXPECT_EQ(User::systemLanguage(), eLanguage::Korean);
    Do("tap PopupOption/Language\nrun 1");
    EXPECT_EQ(User::systemLanguage(), eLanguage::Thai) << "the first language leads round to the last";

    m_server.Fail(Op::UPDATE_ROWS, 500);
    Do("tap PopupOption/Save\nrun 1");
    EXPECT_THAT(TopPopupText(), Says(1200065));
    Do("back\nrun 0.5");
    EXPECT_EQ(Clock::TimeScale(), 1) << "a failed save leaves the game running";
    EXPECT_FALSE(PopupIndicator::IsShowing());
}

TEST_F(MenusTest, TheGuideLeadsToItsTabAndPageAndPointsAtTheControlOfItsStep)
{
    Enter();
    // Each guide step is paired with the end of the path of the control it must point at. The
    // endings are compared literally, so the double slashes have to occur in the node's path as
    // well.
    const struct {
        int step;
        const char* target;
    } steps[] = {{2, "ReinforcePage/Abilities/Content/Row2/Status2/Lvup"},
                 {3, "ReinforcePage/Abilities/Content/Row3/Status2/Lvup"},
                 {6, "Account/LevelUp"},
                 {7, "GrowthPage/Growths/Content/Row1//Lvup"},
                 {9, "Summons/Weapons/Groups/Content/Row1//Summon1"},
                 {12, "Weapons//List1/Content/Item1/Open/Card"},
                 {22, "Accessories//MergeAll"},
                 {32, "SkillPanel/Root///Learn"},
                 {34, "SkillPanel/Root//Active1"}};
    for (const auto& step : steps) {
        // The doubled braces are escapes for Format and come out as single ones in the JSON.
        Do(Format(R"(load Guide {{"curr_id":{0},"datas":[]}})", step.step));
        Do("tap GuideHolder/Guide\nrun 0.5");
        const Node* target = GameTouchMgr::Instance().GetGuideTarget();
        // With no target the path is taken as empty, so the step fails with its number instead of
        // reading through a null pointer.
        EXPECT_THAT(target ? target->GetPath() : "", testing::EndsWith(step.target)) << "step " << step.step;
        // Closes the menu so that the next step has to open its own tab.
        MenuBottom::Instance->Click(-1);
        Do("run 0.3");
    }

    Do(R"(load Guide {"curr_id":9,"datas":[]})");
    // The shop is opened directly here, not by tapping the guide, so the current summon step must
    // leave no target.
    MenuBottom::Instance->OpenMenu(shop, 0, 0, true);
    Do("run 0.5");
    EXPECT_EQ(MenuBottom::Instance->CurrMenuType, shop);
    Do("expect Summons/Weapons"); // the page that the summon step left open
    EXPECT_EQ(GameTouchMgr::Instance().GetGuideTarget(), nullptr) << "without a page the summon is not pointed at";
}

TEST_F(MenusTest, TheBackKeyWakesThePowerSaveBeforeAnythingBeneathIt)
{
    Enter();
    Do("tap MenuTop/Options\nrun 1\ntap PopupOption/PowerSave\nrun 1");
    // A notice that opens under the dark screen, which the player cannot see yet.
    Popup::Make<PopupOK>().Show("a notice");
    // The first back only lifts the dark screen; both popups must still be there, with the options
    // beneath the notice.
    Do("run 0.5\nback\nrun 0.5\nabsent CanvasTouch/Stage");
    std::vector<std::string> shown;
    for (const Popup* popup : Popup::GetShowing())
        shown.push_back(popup->ClassName());
    EXPECT_THAT(shown, ElementsAre("PopupOption", "PopupOK")) << "the back key only woke the game";
    // One back for the notice and one for the options.
    Do("back\nrun 0.5\nback\nrun 0.5");
    EXPECT_FALSE(Popup::IsShowing()) << "and then it closes what it shows again";
}

TEST_F(MenusTest, TheMusicSliderStartsAgainTheMusicThatStopped)
{
    Enter();
    SndMgr& sound = SndMgr::Instance();
    const std::string music = sound.CurrBgmName();
    ASSERT_TRUE(sound.IsPlayingBgm(music));
    // The music is stopped behind the slider's back, so only moving the slider can start it again.
    sound.StopBgm(music);
    Do("tap MenuTop/Options\nrun 1");
    Slider& slider = *ScreenReader().Find("PopupOption/Music").node->GetComponent<Slider>();
    // Going to 0 first makes the step to 0.5 a real rise from silence, whatever volume was set
    // before.
    slider.SetValue(0);
    slider.SetValue(0.5f);
    EXPECT_TRUE(sound.IsPlayingBgm(music));
    EXPECT_FLOAT_EQ(User::Instance().bgm_volume, 0.5f);
}

TEST_F(MenusTest, TheTopBarShowsAWalletPutInPlace)
{
    Enter();
    // The wallet is replaced after the bar is already on screen, so the bar has to refresh itself.
    // It shows dia and cash_dia as one sum, 50000 + 7 = 50,007, and ruby separately.
    Do(R"(load Item {"items":[{"id":"dia","amount":"50000"},{"id":"cash_dia","amount":"7"},{"id":"ruby","amount":"3"}]})");
    Do("run 0.1\nexpect MenuTop/Goods 50,007\nexpect MenuTop/Goods 3");
}

} // namespace

} // namespace Kel
