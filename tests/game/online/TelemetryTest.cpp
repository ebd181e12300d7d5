/*
 * The tests drive the game's reporting calls and its ads manager, then read back the JSON lines
 * that land in the telemetry sinks. Currency changes and content entries are read from the
 * collector sink, while level, stage and ad events are read from the attribution sink. Two tests
 * also follow a rewarded ad from loading to its reward or failure.
 */
#include "game/online/telemetry/Telemetry.h"

#include "game/GameTest.h"
#include "game/data/User.h"
#include "game/online/ServerClock.h"
#include "game/online/ads/AdsManager.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupIndicator.h"

namespace Kel {

namespace {

using testing::ElementsAre;

class TelemetryTest : public GameTest {
protected:
    // Runs anew for each test, so a test that sets its own server time does not pass it on through
    // this fixture.
    TelemetryTest() { ServerClock::Synchronize(DateTime::UtcNow()); }

    // Keeps the order of the sink, so callers check the sequence and the number of events as well
    // as their names.
    static std::vector<std::string> Kinds(Telemetry::eSink _sink)
    {
        std::vector<std::string> kinds;
        for (const std::string& line : Telemetry::GetSink(_sink).Latest())
            kinds.push_back(Json::Parse(line)["kind"].AsText());
        return kinds;
    }
};

TEST_F(TelemetryTest, CurrencyReportsLeaveOutGoldAndCapAmounts)
{
    const ItemData gold{eItemType::gold, 5};
    const ItemData price{eItemType::ruby, 1};
    GameReportMgr::VMoneyChangeInfos(price, gold, eMoneyChangeType::buy, "Gold");
    // Gold is dropped from the gains, so the first call, which gains nothing else, adds no line at
    // all. This call keeps its price and the dia, which makes two entries. 10^30 does not fit a
    // signed 64-bit integer, whose maximum is about 9.2 * 10^18, so the amount is reported as
    // INT64_MAX.
    GameReportMgr::VMoneyChangeInfos(price, {gold, {eItemType::dia, BigInteger::Pow(10, 30)}}, eMoneyChangeType::buy,
                                     "Dia");

    const auto& lines = Telemetry::GetSink(Telemetry::eSink::collector).Latest();
    ASSERT_EQ(lines.size(), 1u);
    const Json entries = Json::Parse(lines[0])["fields"]["entries"];
    ASSERT_EQ(entries.Items().size(), 2u);
    EXPECT_EQ(entries[0]["flow"].AsText(), "out");
    EXPECT_EQ(entries[1]["content_name"].AsText(), "ruby");
    EXPECT_EQ(entries[1]["amount"].AsInt(), INT64_MAX);
}

TEST_F(TelemetryTest, RecordsAreStampedWithTheServersClockNotTheDevices)
{
    const DateTime server = DateTime::FromDate(2026, 12, 29).AddSeconds(9 * 3600);
    ServerClock::Synchronize(server);
    GameReportMgr::ContentIn("Stage_1");

    const auto& lines = Telemetry::GetSink(Telemetry::eSink::collector).Latest();
    ASSERT_EQ(lines.size(), 1u);
    const std::optional<DateTime> stamp = DateTime::TryParse(Json::Parse(lines[0])["time"].AsText());
    ASSERT_TRUE(stamp);
    // The clock may run on between the synchronization and the report, hence a tolerance and not
    // equality.
    EXPECT_LT(std::abs(stamp->SecondsSince(server)), 1.0) << stamp->ToIso();
}

TEST_F(TelemetryTest, LevelsAreCaughtUpOnceAndStagesAreNot)
{
    User::SetLv(29);
    User::CheckTrackingLv();
    // The second check at the same level must add nothing: level 29 yields 1, 5 and 10 once. Stage
    // 7 then adds no line, and stage 10 adds only its own.
    User::CheckTrackingLv();
    User::CheckTrackingStage(7);
    User::CheckTrackingStage(10);
    EXPECT_THAT(Kinds(Telemetry::eSink::attribution), ElementsAre("level_01", "level_05", "level_10", "stage10"));
}

TEST_F(TelemetryTest, AVideoPaysOnlyWhenWatchedToItsEnd)
{
    AdsManager::Instance().Init();
    int rewards = 0;
    // After 2 seconds the popup is left by Skip and pays nothing; after 6 it is left by Collect
    // and pays once.
    for (const float seconds : {2.0f, 6.0f}) {
        User::ShowRewardVideo(eRewardAdsSkipType::free_shop_dia, [&] { ++rewards; });
        RunFor(seconds);
        Tap(Popup::GetShowing().back()->GetNode().Get(seconds < 5 ? "Skip" : "Collect"));
        RunFor(1);
        EXPECT_EQ(rewards, seconds < 5 ? 0 : 1);
        EXPECT_FALSE(PopupIndicator::IsShowing());
    }
    // Two videos were requested but only the first request is reported, and the skipped one leaves
    // no watched event.
    EXPECT_THAT(Kinds(Telemetry::eSink::attribution),
                ElementsAre("ad_request_first", "ad_watched_first", "ad_watched"));
}

TEST_F(TelemetryTest, FailedLoadsBackOffAndABrokenVideoEndsInFailure)
{
    // A network that starts up at once but fails each load, noting the whole game seconds at which
    // it was asked. The using declaration lets the test body raise ad events itself.
    struct Flaky : AdNetwork {
        using AdNetwork::Raise;
        void Initialize(const std::string&, std::function<void(bool)> _onDone) override { _onDone(true); }
        bool IsReady(const std::string&) const override { return isReady; }
        void Show(const std::string&) override { Raise(eAdEvent::displayed); }
        void Load(const std::string&) override
        {
            loadTimes.push_back(std::lround(Clock::Time() - start));
            Raise(eAdEvent::load_failed);
        }

        bool isReady = false;
        double start = Clock::Time();
        std::vector<long> loadTimes;
    };
    auto owned = std::make_unique<Flaky>();
    // Ownership moves to the manager below, so this reference is the test's only way to reach the
    // network afterwards.
    Flaky& network = *owned;
    AdsManager::Instance().SetNetwork(std::move(owned));
    AdsManager::Instance().Init();
    RunFor(200);
    // The waits double from 2 seconds up to 64 and then stay there: 2, 4, 8, 16, 32, 64, 64. The
    // next load would come at 254, after the 200 seconds run here.
    EXPECT_THAT(network.loadTimes, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));

    network.isReady = true;
    std::string story;
    AdsManager::Instance().ShowRewardedAd([&] { story += "start "; }, [&] { story += "fail"; }, nullptr);
    // Show raises only the displayed event, which gives "start "; the failure raised afterwards
    // must still reach the second callback.
    Step(2);
    network.Raise(eAdEvent::display_failed);
    Step(2);
    EXPECT_EQ(story, "start fail");
}

} // namespace

} // namespace Kel
