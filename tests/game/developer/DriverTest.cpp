#include "game/GameTest.h"

#include "engine/time/Clock.h"
#include "engine/ui/Input.h"
#include "tools/drive/Driver.h"

#include <thread>

namespace Kel {

namespace {

constexpr auto NAP = std::chrono::milliseconds(40);

/// Waits off the processor in the next frame, as a step does that another process on the machine holds up.
struct Sleeper : Component {
    Sequence ProcessNap()
    {
        co_await Wait::Frame();
        std::this_thread::sleep_for(NAP);
    }
};

struct DriverTest : GameTest {
    Driver driver{{.isBlank = true}};

    bool Succeeds(std::string_view _command) { return driver.Execute(_command)["ok"].AsBool(); }
};

TEST_F(DriverTest, ThePointerStaysDownFromPressToReleaseAndNothingElseTouchesMeanwhile)
{
    EXPECT_FALSE(Succeeds("release"));
    ASSERT_TRUE(Succeeds("press 10 10"));
    EXPECT_TRUE(Input::IsPressed());
    EXPECT_FALSE(Succeeds("tap 10 10"));
    EXPECT_FALSE(Succeeds("press 20 20"));
    EXPECT_TRUE(Succeeds("run 1"));
    EXPECT_TRUE(Input::IsPressed());
    EXPECT_TRUE(Succeeds("release"));
    EXPECT_FALSE(Input::IsPressed());
    EXPECT_TRUE(Succeeds("tap 10 10"));
}

TEST_F(DriverTest, TimeAwayIsRefusedWhereNoClockCanGo)
{
    const double realTime = Clock::RealTime();
    for (const std::string_view span : {"away 1e12", "away -1", "away nan", "away inf", "away 1e400"}) {
        const Json answer = driver.Execute(span);
        EXPECT_FALSE(answer["ok"].AsBool()) << span;
        EXPECT_THAT(answer["error"].AsText(), testing::HasSubstr("9999")) << span;
    }
    EXPECT_EQ(Clock::RealTime(), realTime);
    EXPECT_TRUE(Succeeds("away 31536000"));
}

TEST_F(DriverTest, AStepIsTimedByTheProcessorSoThatAWaitOffItCountsForNothing)
{
    Sleeper& sleeper = Scene::Root().AddChild("Sleeper").AddComponent<Sleeper>();
    driver.Step();
    driver.TakeStepTimes();
    sleeper.StartSequence(sleeper.ProcessNap());
    driver.Run(0.1f);
    const std::vector<float> times = driver.TakeStepTimes();
    ASSERT_EQ(times.size(), 6);
    EXPECT_LT(*std::ranges::max_element(times), std::chrono::microseconds(NAP).count() / 2);
}

} // namespace

} // namespace Kel
