/*
 * Plays the game from launch through the title and into battle against a test server, and checks
 * what the player, the server and the operators see when requests fail, wait or are refused. A
 * test first prepares the server with failures to hand out, a hold on its answers or settings made
 * through Admin(), then drives the game with scripts given to Do() or with single calls of Step().
 * Launch() starts the game anew, while Enter() goes on until the player is in the game. Checks
 * then read the screen, the top popup, the server's count of an operation, the telemetry sinks or
 * the operators' logs. Order matters: a failure has to be queued before the request it is meant
 * for, and a count taken before the action it measures.
 */
#include "game/battle/hud/GameTouchMgr.h"
#include "game/character/growth/PlayerAbility.h"
#include "game/character/training/PlayerTraining.h"
#include "game/character/training/PopupTrainingHistory.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/dungeons/Dungeon.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/guide/Guide.h"
#include "game/online/OnlineTest.h"
#include "game/online/account/PopupWithdrawAccount.h"
#include "game/online/cloud/Cloud.h"
#include "game/online/telemetry/Telemetry.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/ui/popups/PopupIndicator.h"

#include <set>

namespace Kel {

namespace {

namespace Op = Protocol::Op;
using testing::HasSubstr;

using ConnectionTest = OnlineTest;

// Seven popups are expected, three before the guest sign-in and four after it. Closing one has to
// be enough to repeat the failed step, since the test touches nothing else until the next popup or
// button appears.
TEST_F(ConnectionTest, EachFailedStepOfTheTitleRunsAgainWhenItsPopupIsClosed)
{
    Admin().PublishChart("ReservationGift", R"([{"key":1,"item_type":"dia","item_amount":"5"}])");
    // INITIALIZE and SERVER_TIME are given 2 and 4 failures, already more than the three popups
    // before the sign-in, so a repeated failure doesn't mean a popup each time.
    m_server.Fail(Op::INITIALIZE, 500, "", "", 2);
    m_server.Fail(Op::SERVER_TIME, 500, "", "", 4);
    for (const std::string_view operation : {Op::LATEST_VERSION, Op::USER_INFO, Op::READ_CHART, Op::READ_ROWS})
        m_server.Fail(operation, 500);
    m_server.Fail(Op::READ_CHART, 418);
    // These two pass without a popup.
    m_server.Fail(Op::LIST_CHARTS, 401, "BadUnauthorizedException", "bad accessToken");
    m_server.Fail(Op::SET_COUNTRY, 418);

    Launch();
    Do("run 1\ntap Accept");
    // The short run after each "back" lets the closed popup go, so that the next wait is for a new
    // one.
    const auto closeErrors = [&](int _count) {
        for (int error = 0; error < _count; ++error)
            Do("until PopupOK 9\nback\nrun 0.02");
    };
    closeErrors(3);
    Do("until Title/Guest 9\nrun 0.1\ntap Title/Guest");
    closeErrors(4);
    Do("until Title/Start 9");
    // The single row published above has arrived, although reading charts was made to fail on the
    // way.
    EXPECT_EQ(NetworkMgr::GetChartJsonData(eNetChartType::ReservationGift).Items().size(), 1u);

    // The count is compared with itself after a second entry, so it doesn't matter how many reads
    // the failures above caused.
    const int downloads = m_server.Count(Op::READ_CHART);
    Enter();
    EXPECT_EQ(m_server.Count(Op::READ_CHART), downloads) << "the chart is on the device";
}

// Each step's request goes out during the wait before the step, so a server that takes most of a second to answer
// costs the download nothing but the first answer.
TEST_F(ConnectionTest, TheTitlesDownloadAsksDuringItsWaits)
{
    // The length of one round of the loop below: 0.9 seconds with the answers held back and 0.05
    // with them let through.
    constexpr double ANSWERED_EVERY = 0.95;
    Launch();
    Do("run 1\ntap Accept\nuntil Title/Guest 9\nrun 0.1\ntap Title/Guest");
    double waited = 0;
    // The limit of 15 only ends the loop if the title never gets done; the check after it then
    // fails, because waited is past its bound.
    for (; ScreenReader().FindAll("Title/Start").empty() && waited < 15; waited += ANSWERED_EVERY) {
        m_server.IsHolding = true;
        Do("run 0.9");
        m_server.IsHolding = false;
        Do("run 0.05");
    }
    // Seven steps a second apart, and the sign-in's answer.
    EXPECT_LT(waited, 7 + 2 * ANSWERED_EVERY);
    EXPECT_FALSE(Popup::IsShowing()) << TopPopupText();
}

// A step whose request was answered during the wait before it still shows where it begins, and the download's own
// progress after that; the bar never goes back.
TEST_F(ConnectionTest, TheTitlesProgressShowsWhereEveryStepBegins)
{
    Launch();
    Do("run 1\ntap Accept\nuntil Title/Guest 9\nrun 0.1\ntap Title/Guest");
    std::vector<std::string> shown;
    // Goes frame by frame, because a longer run could jump over a text that stands for a single
    // frame.
    for (int frame = 0; ScreenReader().FindAll("Title/Start").empty() && frame < 15 * Clock::STEPS_PER_SECOND;
         ++frame) {
        Step();
        const std::vector<ScreenReader::Entry> progress = ScreenReader().FindAll("Title/Progress");
        // A text is kept only when it differs from the last one, so a value that stands for many
        // frames is listed once, and one that came back later would be listed again.
        if (!progress.empty() && (shown.empty() || shown.back() != ScreenReader::GetText(*progress[0].node)))
            shown.push_back(ScreenReader::GetText(*progress[0].node));
    }
    // Tells a finished download from a loop that ran out of its 15 seconds.
    ASSERT_FALSE(ScreenReader().FindAll("Title/Start").empty());
    // The texts are compared as numbers, since as strings "91.75%" would sort after "100.00%".
    // std::stof stops at the percent sign.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [](const std::string& _a, const std::string& _b) {
        return std::stof(_a) < std::stof(_b);
    })) << testing::PrintToString(shown);
    const std::set<std::string> starts{"0.00%", "1.65%", "3.30%", "91.75%", "93.40%", "96.70%"};
    // Drops the download's own values in between, whose number and size don't matter here. What is
    // left must be each start exactly once and in order.
    std::erase_if(shown, [&](const std::string& _text) { return !starts.contains(_text); });
    EXPECT_THAT(shown, testing::ElementsAre("0.00%", "1.65%", "3.30%", "91.75%", "93.40%", "96.70%"));
}

// A returning player's version is asked for while the logo stands, so the title has its answer as it opens and signs
// in a tenth of a second later, asking no second time.
TEST_F(ConnectionTest, AReturningPlayersTitleSignsInATenthOfASecondAfterItOpens)
{
    // The first entry leaves an account behind, which makes the launch after it that of a
    // returning player.
    Enter();
    Launch();
    // Counted after Launch() and before the first step, so the one request expected below is sent
    // while the scenes before the title run.
    const int versions = m_server.Count(Op::LATEST_VERSION);
    const int signIns = m_server.Count(Op::GUEST_SIGN_IN);
    for (int frame = 0; Scene::Name() != "Title" && frame < 10 * Clock::STEPS_PER_SECOND; ++frame)
        Step();
    ASSERT_EQ(Scene::Name(), "Title");
    EXPECT_EQ(m_server.Count(Op::LATEST_VERSION), versions + 1);
    int frames = 0;
    // Counts the frames from the title's opening to the sign-in request. If none goes out, the
    // loop stops after a second and the exact comparison below fails.
    for (; m_server.Count(Op::GUEST_SIGN_IN) == signIns && frames < Clock::STEPS_PER_SECOND; ++frames)
        Step();
    EXPECT_EQ(frames, Clock::STEPS_PER_SECOND / 10);
    EXPECT_EQ(m_server.Count(Op::LATEST_VERSION), versions + 1);
}

TEST_F(ConnectionTest, TheTitleWithdrawsThePermissionOfPowerSave)
{
    Enter();
    // Set while the game is still running, so a false found later can only come from the launch or
    // the title.
    GameTouchMgr::IsEnablePowerSave = true;
    Launch();
    for (int frame = 0; Scene::Name() != "Title" && frame < 10 * Clock::STEPS_PER_SECOND; ++frame)
        Step();
    ASSERT_EQ(Scene::Name(), "Title");
    EXPECT_FALSE(GameTouchMgr::IsEnablePowerSave);
}

// A version asked for ahead that fails is asked for again by the title, whose own failures show the error popup.
TEST_F(ConnectionTest, AVersionAskedForAheadThatFailsIsAskedForAgainByTheTitle)
{
    // With one failure the request made ahead uses it up and the title's own succeeds: two
    // requests, no popup. With two, the title's first request fails as well, and closing its popup
    // sends a third. Both make failures + 1.
    for (const int failures : {1, 2}) {
        SCOPED_TRACE(failures);
        Enter();
        Launch();
        const int versions = m_server.Count(Op::LATEST_VERSION);
        m_server.Fail(Op::LATEST_VERSION, 500, "", "", failures);
        Do("until Title 3");
        if (failures > 1)
            Do("until PopupOK 1\nback");
        Do("until Title/Start 12");
        EXPECT_EQ(m_server.Count(Op::LATEST_VERSION), versions + failures + 1);
        EXPECT_FALSE(Popup::IsShowing()) << TopPopupText();
    }
}

// The ads are ready at once, and a wait for what already holds would cost the launch a frame.
TEST_F(ConnectionTest, AReturningPlayersLogoOpensInTheFirstFrame)
{
    Enter();
    Launch();
    Step();
    EXPECT_EQ(Scene::Name(), "Logo");
}

// A window that opens behind others waits there until the player comes to it, by the desktop or by a touch.
TEST_F(ConnectionTest, ALaunchWithoutTheKeyboardWaitsForItBeforeTheLogo)
{
    Enter();
    for (const bool isTouched : {false, true}) {
        SCOPED_TRACE(isTouched);
        Launch();
        // Has to come before the first step, because a launch with the keyboard opens the logo in
        // that very frame.
        Scene::SetFocus(false);
        RunFor(3);
        EXPECT_EQ(Scene::Name(), "Init");
        if (isTouched)
            Do("tap 360 640");
        else
            Scene::SetFocus(true);
        Step();
        EXPECT_EQ(Scene::Name(), "Logo");
    }
}

TEST_F(ConnectionTest, EveryLaunchIsReportedAndOnlyTheFirstCountsAsAnInstallation)
{
    // The collector's record of a new account is an install record too, of another kind.
    const auto count = [](Telemetry::eSink _sink, std::string_view _field) {
        return std::ranges::count_if(Telemetry::GetSink(_sink).Latest(), [&](auto& _line) {
            const Json record = Json::Parse(_line);
            return record["kind"].AsText() == "install" &&
                   (_field.empty() || record["fields"][_field].AsText() == "install");
        });
    };
    for (const int launch : {1, 2}) {
        SCOPED_TRACE(launch);
        Enter();
        EXPECT_EQ(count(Telemetry::eSink::collector, "install_kind"), 1);
        // One and then none: the sink's latest records don't include those of the launch before,
        // or the second round would still find the first one's.
        EXPECT_EQ(count(Telemetry::eSink::attribution, ""), launch == 1 ? 1 : 0);
    }
}

// A failure is never taken for a success, whether the common policy knows it (a retry popup) or not; the caller hears
// of it before the policy's popup opens.
TEST_F(ConnectionTest, AFailedCountryUpdateRunsOnlyItsErrorAction)
{
    Enter();
    for (const auto& [status, isHandled] : {std::pair{418, false}, {500, true}}) {
        SCOPED_TRACE(status);
        m_server.Fail(Op::SET_COUNTRY, status);
        int completions = 0;
        // Stays empty unless the error action runs, so the comparison below also fails if the
        // action is never called.
        std::optional<bool> handled;
        bool wasPopupShowing = false;
        Network().UpdateMyCountryCode([&] { ++completions; },
                                      [&](bool _isHandled) {
                                          handled = _isHandled;
                                          // Read inside the action, as this is the only moment
                                          // that shows whether the popup came before or after it.
                                          wasPopupShowing = Popup::IsShowing();
                                      });
        Do("run 1");
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(handled, isHandled);
        EXPECT_FALSE(wasPopupShowing);
        EXPECT_EQ(Popup::IsShowing(), isHandled) << TopPopupText();
        if (isHandled)
            Do("back\nrun 0.5");
    }
}

// The first scene reports the launch before the title has read the server's time.
TEST_F(ConnectionTest, TheRecordsOfALaunchCarryTheServersTimeNotTheDevices)
{
    // 400 days, or 34,560,000 seconds. A record stamped by the device's clock would be off by all
    // of it, far outside the 600 seconds allowed below for the time the entry takes.
    constexpr int64_t AHEAD_SEC = 400 * 86400;
    m_serverAheadMs = AHEAD_SEC * 1000;
    Enter();
    const DateTime server = DateTime::UtcNow().AddSeconds(AHEAD_SEC);

    std::vector<std::string> kinds;
    for (const Telemetry::eSink sink :
         {Telemetry::eSink::attribution, Telemetry::eSink::analytics, Telemetry::eSink::collector})
        for (const std::string& line : Telemetry::GetSink(sink).Latest()) {
            const Json record = Json::Parse(line);
            kinds.push_back(record["kind"].AsText());
            const std::optional<DateTime> stamp = DateTime::TryParse(record["time"].AsText());
            ASSERT_TRUE(stamp) << line;
            EXPECT_LT(std::abs(stamp->SecondsSince(server)), 600) << line;
        }
    // Makes sure there were records to compare, since the loop above would pass on empty sinks
    // too.
    EXPECT_THAT(kinds, testing::IsSupersetOf({"install", "tou_check", "start", "session_start"}));
}

TEST_F(ConnectionTest, TheFirstTrainingRecordAfterItsGuideStepTellsTheGoldHeld)
{
    Enter();
    const int step = Guide::GetID(1, 48);
    // Puts the step's progress at its goal, so that the step counts as done without being played.
    Guide::SetProgress(step, Guide::GetGoal(step));
    PlayerTraining::AddRecord(eEquipType::scythe, 1234);
    Popup::Make<PopupTrainingHistory>().Show();
    Do("run 0.5\ntap PopupTrainingHistory/Register\nrun 1");

    const auto& lines = Telemetry::GetSink(Telemetry::eSink::attribution).Latest();
    const auto sent =
        std::ranges::find_if(lines, [](auto& _line) { return Json::Parse(_line)["kind"].AsText() == "onboarding_17"; });
    ASSERT_NE(sent, lines.end());
    EXPECT_TRUE(Json::Parse(*sent)["fields"].Has("gold")) << *sent;
}

TEST_F(ConnectionTest, OnlyASmallerVersionIsOutdated)
{
    Launch();
    Do("run 1\ntap Accept\nuntil Title/Guest 9");
    for (const auto& [latest, isOptional, passes] : std::vector<std::tuple<const char*, bool, bool>>{
             {"1", false, true}, {"0.99.99", false, true}, {"99.0", true, true}, {"1.0.0.1", false, false}}) {
        bool hasPassed = false;
        Admin().SetLatestVersion(latest, isOptional);
        Network().CheckApplicationVersion([&] { hasPassed = true; });
        Do("run 1");
        EXPECT_EQ(hasPassed, passes) << latest;
    }
    // Accepting the update leads out of the game and back. The popup must still be there and hold
    // the clock, so that an outdated game can't be played on by returning to it.
    Do("tap Yes\nrun 1\naway 5\nrun 1");
    EXPECT_THAT(TopPopupText(), Says(24));
    EXPECT_EQ(Clock::TimeScale(), 0);
    Do("tap No");
    EXPECT_TRUE(Scene::IsQuitting());
}

TEST_F(ConnectionTest, ThePolicySortsFailures)
{
    struct Case {
        BackendResult result;
        bool isSilent;
        /// 0 for no popup, -1 for not handled.
        int textId;
    };
    // Each result is a status, an error code and a message. The pairs show what decides: a 503 is
    // handled as a timeout by its code but left to the caller otherwise, and being silent hides
    // the popup of too many requests but not that of a 401.
    const Case cases[] = {
        {{"", "", ""}, false, 1200065},
        {{"502", "", ""}, true, 0},
        {{"408", "ECONNABORTED", "timeout error"}, false, 1200065},
        {{"503", "ETIMEDOUT", "Response timeout"}, false, 1200065},
        {{"503", "Service Temporarily Unavailable", "503 Service Temporarily Unavailable"}, false, -1},
        {{"429", "TooManyRequestsException", ""}, true, 0},
        {{"429", "TooManyRequestsException", ""}, false, 1200053},
        {{"429", "ProvisionThroughputUpdatingException", "ProvisionThroughputUpdatingException"}, false, 1200065},
        {{"401", "BadUnauthorizedException", "bad signature"}, true, 1200053},
        {{"401", "BadUnauthorizedException", "maintenance"}, true, 1200152},
        {{"404", "NotFoundException", ""}, false, -1},
    };
    for (const auto& [result, isSilent, textId] : cases) {
        SCOPED_TRACE(NetworkMgr::GetErrorMsg(result));
        // Every case starts afresh, so that neither a popup nor a lock left by the case before can
        // answer for this one.
        Restart();
        // Handled covers both a popup and a silent 0; only -1 hands the failure back to the
        // caller.
        EXPECT_EQ(Network().CheckCommonError(result, isSilent), textId >= 0);
        Step(3);
        if (textId > 0)
            EXPECT_THAT(TopPopupText(), Says(textId));
        else
            EXPECT_EQ(TopPopupText(), "");
        EXPECT_EQ(Network().IsFuncLock(), result.IsTooManyRequestError());
    }
}

TEST_F(ConnectionTest, AnOpenErrorPopupDelaysTheClockAndFatalNewsButLosesNeither)
{
    Enter();
    Network().ShowErrorPopup("first");
    // Queued while the first popup is open, so the failing time request meets a screen that is
    // already taken.
    m_server.Fail(Op::SERVER_TIME, 500, "", "", 4);
    Network().InitTime();
    Do("run 1\naway 5\nrun 1");
    EXPECT_EQ(Clock::TimeScale(), 0) << "a resume ends only its own pause";
    // Closing the one popup is enough: the time is read after all and the clock runs again.
    Do("back\nrun 1");
    EXPECT_TRUE(Network().isServerTimeUpdate());
    EXPECT_EQ(Clock::TimeScale(), 1);

    Network().ShowErrorPopup("second");
    // The fatal popup must neither cover the open one nor be lost. It waits until that one is
    // closed.
    Network().ShowErrorPopupExit("fatal");
    EXPECT_THAT(TopPopupText(), HasSubstr("second"));
    Do("back\nrun 1");
    EXPECT_THAT(TopPopupText(), HasSubstr("fatal"));
}

TEST_F(ConnectionTest, AMissingNetworkIsToldOnceUntilItComesBack)
{
    Enter();
    Do("network off\nrun 1.5");
    EXPECT_THAT(TopPopupText(), Says(1200026));
    EXPECT_EQ(Clock::TimeScale(), 0) << "the notice holds the game";
    // Three seconds is twice the wait in which the first notice appeared, so a repeated one would
    // have shown by now.
    Do("back\nrun 3");
    EXPECT_FALSE(Popup::IsShowing()) << "after OK the game plays on offline";
    EXPECT_EQ(Clock::TimeScale(), 1);

    Do("network on\nrun 1.5\nnetwork off\nrun 1.5");
    EXPECT_THAT(TopPopupText(), Says(1200026)) << "a network lost again is told again";
}

TEST_F(ConnectionTest, AHeldQueueKeepsTheBattleDutiesStillWhateverTheTimeScale)
{
    Enter();
    Do("run 2");
    Network().PauseSendQueue();
    // A screen that starts sets the time scale back by itself.
    Clock::SetTimeScale(1);
    // Taken after the queue is held and the time scale is back at 1, so only the hold can keep it
    // from changing.
    const int64_t stamp = User::Instance().offline_ticks;
    Do("run 3");
    EXPECT_EQ(User::Instance().offline_ticks, stamp) << "no tick stamps the time while the queue is held";

    Network().ResumeSendQueue();
    // Two seconds are enough for a new stamp once the queue runs, which shows that the three
    // seconds above were not simply too short.
    Do("run 2");
    EXPECT_GT(User::Instance().offline_ticks, stamp);
}

TEST_F(ConnectionTest, AWindowBackWithoutTheKeyboardRunsAgainAtTheFirstTouch)
{
    constexpr eDungeonType LABYRINTH = eDungeonType::ancient_labyrinth;
    Enter();
    // Opens the dungeon by level but leaves neither a ticket nor a free play, so that entering
    // must be refused with the shortage message.
    User::SetLv(Dungeon::GetBook(LABYRINTH).open_lv);
    User::CheckContentsByLv(false);
    Item::Set("", eItemType::dungeon_ticket, 0);
    Dungeon::SetDailyPlayCnt(LABYRINTH, Dungeon::GetBook(LABYRINTH).free_play_cnt);
    MenuBottom::Instance->OpenMenu(MenuBottom::eMenuType::adventure, 1, 0, false);
    Do("run 0.3\ntap AdventureTabs/Tab3\nrun 0.3\ntap Dungeon1/Enter\nrun 0.3\ntap Floors/Row1/Enter\nrun 0.5");

    // Restored, while the desktop keeps the keyboard with another window.
    Scene::SetFocus(false);
    Do("away 60\nrun 1");
    ASSERT_EQ(Clock::TimeScale(), 0);

    // The first touch brings the game back, behind the indicator of the resume. Then a refused entry says why: its
    // toast moves with the game's clock, which was held.
    Do("tap PopupAncientLabyrinthEnter/Enter\nrun 1");
    // The first tap was spent on waking the game. Only the second one, at the same button, reaches
    // the popup.
    EXPECT_EQ(Clock::TimeScale(), 1);
    Do("tap PopupAncientLabyrinthEnter/Enter\nrun 0.3\nexpect PopupAncientLabyrinthEnter\nexpect Toast " +
       Item::GetShortageMsg(eItemType::dungeon_ticket));
}

TEST_F(ConnectionTest, MaintenanceEndsTheRunEvenAfterAnEarlierError)
{
    Enter();
    // An error shown and closed earlier must not use up the chance of the later popup that ends
    // the run.
    Network().ShowErrorPopup("earlier");
    Do("back\nrun 0.1");
    Admin().SetMaintenance(true, "Back at ten");
    // Saving gives the game a request to send, and with it the answer that tells of the
    // maintenance.
    Item::Save(true);
    Do("run 2");
    EXPECT_THAT(TopPopupText(), HasSubstr("Back at ten"));
    Do("back");
    EXPECT_TRUE(Scene::IsQuitting());
}

TEST_F(ConnectionTest, RefusedRequestsShareOneRenewalAndALongAbsenceEndsInOne)
{
    Enter();
    // One refusal for each of the five requests below, so that all of them need the new token
    // before they can be answered.
    m_server.Fail(Op::IS_TOKEN_ALIVE, 401, "BadUnauthorizedException", "bad accessToken", 5);
    int answers = 0;
    // Sent without a step in between, so they are all under way before the first refusal is dealt
    // with.
    for (int count = 0; count < 5; ++count)
        Network().IsAccessTokenAlive([&] { ++answers; });
    Do("run 1");
    EXPECT_EQ(answers, 5);
    EXPECT_EQ(m_server.Count(Op::REFRESH_TOKEN), 1);

    // An absence of 200,000 seconds, more than two days, adds exactly one renewal to the first and
    // leaves neither the indicator nor a held clock behind.
    Do("away 200000\nrun 1");
    EXPECT_EQ(m_server.Count(Op::REFRESH_TOKEN), 2);
    EXPECT_FALSE(PopupIndicator::IsShowing());
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(ConnectionTest, AWithdrawalIsCancelledOnlyByASignInThatSucceeds)
{
    const auto withdraw = [&] {
        Popup::Make<PopupWithdrawAccount>().Show();
        Do("run 1\ntap Agree\ntap PopupWithdrawAccount/Confirm\nrun 1");
        EXPECT_THAT(TopPopupText(), Says(1200146));
    };
    Enter();
    const std::string account = NetworkMgr::GamerId();
    withdraw();

    // Makes the sign-in behind the player's "Yes" fail. The withdrawal must then still stand, and
    // only the next entry, which succeeds, may lift it.
    m_server.Fail(Op::GUEST_SIGN_IN, 500);
    Launch();
    Do("until PopupWithdrawAccountCancel 9\nrun 0.1\ntidy\ntap Yes\nuntil PopupOK 2");
    EXPECT_TRUE(NetworkMgr::IsWithdrawAccount());
    Do("back\nenter");
    EXPECT_FALSE(NetworkMgr::IsWithdrawAccount());
    EXPECT_EQ(NetworkMgr::GamerId(), account);

    withdraw();
    // One second more than seven days, after which the old account can't be had back and the entry
    // makes another.
    Clock::PassRealTime(7 * 86400 + 1);
    Enter();
    EXPECT_NE(NetworkMgr::GamerId(), account);
}

TEST_F(ConnectionTest, TheNicknamePopupFiltersAndExplainsEachRefusal)
{
    Admin().PublishChart(
        "ForbiddenWord",
        R"([{"ko":"","en":"Villain","zh":"","ru":"","de":"","es":"","pt":"","fr":"","ja":"","th":""}])");
    // Another player enters first, so that a nickname already in use is at hand for the last
    // refusal.
    Enter("other");
    const std::string taken = User::Instance().nickname;
    Launch();
    Do("run 1\ntap Accept\nuntil Title/Guest 9\nrun 0.1\ntap Title/Guest\nuntil Title/Start 20\nrun 1\ntap "
       "Title/Start");

    const auto offer = [&](const std::string& _name) {
        Do("tap PopupNickName/Name");
        // Clears what the refused offer before left in the field; otherwise the next name would be
        // added to it.
        for (int letter = 0; letter < 12; ++letter)
            Input::Key(eKey::backspace);
        Do("type " + _name + "\ntap Register\nrun 0.6");
    };
    // "MrVillain" only contains the forbidden word, so a match on a part of the name is enough for
    // a refusal.
    for (const auto& [name, textId] : {std::pair<std::string, int>{"a!", 308}, {"MrVillain", 1200119}, {taken, 307}}) {
        offer(name);
        EXPECT_THAT(TopPopupText(), Says(textId)) << name;
        Do("back\nrun 0.1");
    }
    // The brackets, the space and the exclamation mark are dropped, and the e with its combining
    // accent becomes the single letter U+00E9. The name left is accepted, so the game moves on to
    // loading.
    offer("<b>켈 e\u0301!");
    EXPECT_EQ(NetworkMgr::GetUserNickname(), "b켈\u00e9");
    EXPECT_EQ(Scene::Name(), "Loading");
}

TEST_F(ConnectionTest, ATapWhosePressAndReleaseShareAFrameGivesTheNameFieldTheKeyboard)
{
    Launch();
    Do("run 1\ntap Accept\nuntil Title/Guest 9\nrun 0.1\ntap Title/Guest\nuntil Title/Start 20\nrun 1\ntap "
       "Title/Start\nuntil PopupNickName/Name 5");
    const Vec2 point = *ScreenReader::FindTouchPoint(*ScreenReader().Find("PopupNickName/Name").node);
    // No step runs between the two calls, so the field sees both in the same frame and must not
    // take the release as the end of its focus.
    Input::Press(point);
    Input::Release(point);
    Do("type Quick\nrun 0.1");
    EXPECT_THAT(ScreenReader::GetText(*ScreenReader().Find("PopupNickName/Name").node), HasSubstr("Quick"));
}

TEST_F(ConnectionTest, GameLogRowsReachTheOperator)
{
    Enter();
    // The two amounts are those before and after: 100 and 40 give the change of -60 expected
    // below.
    NetworkMgr::InsertLogGoods("시험", eItemType::gold, 100, 40);
    // Two rewards of one kind are added up into one, 1 + 2 = 3, in the row.
    NetworkMgr::InsertLogDungeon(true, eBattleType::stone_origin, 2, 7, {{eItemType::dia, 1}, {eItemType::dia, 2}});
    // None of these is worth a row: no label, a kind without a name for the operators, a summon below legendary.
    NetworkMgr::InsertLogGoods("", eItemType::dia, 1000, 1777);
    NetworkMgr::InsertLogGoods("시험", eItemType::exp, 1000, 1777);
    for (const eRank rank : {eRank::hero, eRank::legendary})
        NetworkMgr::InsertLogEquipGacha(Equip::GetId(eEquipType::claw, ToInt(rank), 1), "시험", "소환", eItemType::dia,
                                        10);
    NetworkMgr::InsertLogDungeon(false, eBattleType::ghost_tomb, 0, 3, {});
    Do("run 5");
    const std::string player = User::Instance().nickname;
    EXPECT_THAT(Admin().ReadLogs(player, "재화 로그", 100),
                testing::Contains(
                    HasSubstr(R"("닉네임":")" + player + R"(","재화종류":"골드","변동수량":"-60","내용":"시험")")));
    // The list must match in full, newest first: the failed run was logged last and comes at the
    // top, with no reward.
    EXPECT_THAT(
        Admin().ReadLogs(player, "던전 로그", 100),
        testing::ElementsAre(
            HasSubstr(R"("던전명":"도전! 망령의 무덤","스테이지":"3","보상":"","수량":"","내용":"클리어 실패")"),
            HasSubstr(R"("던전명":"초월의 석상","스테이지":"7","보상":"무료 다이아","수량":"3")")));
    // 1777 is the amount in both rows that should not be written, so it would give either of them
    // away.
    EXPECT_THAT(Admin().ReadLogs(player, "재화 로그", 100), testing::Not(testing::Contains(HasSubstr("1777"))));
    std::vector<std::string> summons = Admin().ReadLogs(player, "장비 로그", 100);
    // Keeps only the rows with this test's label, as other summons may be in the same log. Of the
    // two made here, only the legendary one is left.
    std::erase_if(summons, [](const std::string& _row) { return _row.find(R"("내용":"시험")") == std::string::npos; });
    EXPECT_THAT(summons, testing::ElementsAre(HasSubstr(R"("장비":"클로","등급":"전설","성급":"1")")));
}

TEST_F(ConnectionTest, WhatAHoldSpentIsLoggedWhenTheSessionEndsDuringIt)
{
    Enter();
    // Read before the logout, as the log is searched by this name after the session has ended.
    const std::string player = User::Instance().nickname;
    Item::Set("", eItemType::gold, 1'000'000'000);
    // The button is pressed and not released until the title is back, so the logout falls into the
    // middle of the hold.
    Do("tap Menu/Touch\nrun 0.5\npress Row1/Lvup\nrun 1");
    ASSERT_GT(PlayerAbility::GetLv(1), 1);
    Network().Logout();
    Do("until Title/Guest 20\nrelease");
    // How many levels the hold bought depends on its pace, so any negative amount of gold will do.
    EXPECT_THAT(
        Admin().ReadLogs(player, "재화 로그", 100),
        testing::Contains(testing::ContainsRegex(R"("재화종류":"골드","변동수량":"-[0-9]+","내용":"공격력 강화")")));

    // With no session, a row leaves a trace where it goes no further.
    testing::internal::CaptureStderr();
    NetworkMgr::InsertLogGoods("시험", eItemType::gold, 1, 2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("재화 로그"));
}

TEST_F(ConnectionTest, TheGameLogRowsStillWaitingGoUpAsTheGameQuitsAndAServerThatDoesNotAnswerIsNotWaitedFor)
{
    Enter();
    const std::string player = User::Instance().nickname;
    // Nothing runs between these rows and the launch, so they are still waiting when the old game
    // ends.
    for (const int amount : {2, 3, 4})
        NetworkMgr::InsertLogGoods("시험", eItemType::gold, 1, amount);
    // Captured around the launch, because that is when the running game quits and would report
    // rows it had dropped.
    testing::internal::CaptureStderr();
    Launch();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(HasSubstr("dropped")));
    EXPECT_THAT(Admin().ReadLogs(player, "재화 로그", 100),
                testing::IsSupersetOf(
                    {HasSubstr(R"("보유수량":"2")"), HasSubstr(R"("보유수량":"3")"), HasSubstr(R"("보유수량":"4")")}));

    Do("enter");
    NetworkMgr::InsertLogGoods("시험", eItemType::gold, 1, 5);
    m_server.IsHolding = true;
    // Measured in real time, as a quit that blocks on the server would not show on the game's own
    // clock.
    const auto start = std::chrono::steady_clock::now();
    Launch();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

} // namespace

} // namespace Kel
