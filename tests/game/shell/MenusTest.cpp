#include "game/data/User.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/equipment/buffs/ScrollBuffIcon.h"
#include "game/online/OnlineTest.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/online/telemetry/Telemetry.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/shell/menus/MenuTop.h"
#include "game/ui/popups/PopupIndicator.h"

namespace Kel {

namespace {

using testing::ElementsAre;
using enum MenuBottom::eMenuType;
namespace Op = Protocol::Op;

/// The top and bottom bars of the battle, in the running game.
class MenusTest : public OnlineTest {
protected:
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
    ScrollBuff::Changed().Raise();
    EXPECT_THAT(ShownScrolls(), ElementsAre(2, 3, 1));

    Do("run 12");
    EXPECT_THAT(ShownScrolls(), ElementsAre(3, 1, 0)) << "the one that ran out leaves, and the rest move up";
    EXPECT_NEAR(ScrollBuff::GetRemainDuration(1), 18, 1.01) << "a shown scroll loses a second a second";
}

TEST_F(MenusTest, ATabClosesWhenPressedAgainAndTheShopCountsOnlyTheFirstVisit)
{
    Enter();
    MenuBottom& menu = *MenuBottom::Instance;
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
    EXPECT_EQ(CountShopVisits(), 1);
}

TEST_F(MenusTest, TheOptionsSendNothingWhenOpenedAndUndoWhatTheServerRefused)
{
    Enter();
    const int tokens = m_server.Count(Op::SET_PUSH_TOKEN);
    Do("tap MenuTop/Options\nrun 1");
    EXPECT_EQ(m_server.Count(Op::SET_PUSH_TOKEN), tokens) << "setting the switches is no change";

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

} // namespace

} // namespace Kel
