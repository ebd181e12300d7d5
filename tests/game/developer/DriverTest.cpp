/*
 * Drives the game through the text commands of the driver and checks what it accepts, refuses and
 * measures. The pointer and clock tests read the input and the clock after a command, and the
 * timing test lets a component sleep inside a step. The last test starts drivers on altered copies
 * of shipped tables and expects the constructor to throw, with the reason in the error log.
 */
#include "game/GameTest.h"

#include "engine/TemporaryFolder.h"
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
        // Puts the sleep into a later frame, so that it falls inside a step that the driver times
        // and not into the call that starts the sequence.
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
    // With nothing pressed there is nothing to release, and the command fails.
    EXPECT_FALSE(Succeeds("release"));
    ASSERT_TRUE(Succeeds("press 10 10"));
    EXPECT_TRUE(Input::IsPressed());
    EXPECT_FALSE(Succeeds("tap 10 10"));
    EXPECT_FALSE(Succeeds("press 20 20"));
    // Frames that pass in between do not lift the pointer.
    EXPECT_TRUE(Succeeds("run 1"));
    EXPECT_TRUE(Input::IsPressed());
    EXPECT_TRUE(Succeeds("release"));
    EXPECT_FALSE(Input::IsPressed());
    EXPECT_TRUE(Succeeds("tap 10 10"));
}

TEST_F(DriverTest, TimeAwayIsRefusedWhereNoClockCanGo)
{
    const double realTime = Clock::RealTime();
    // Too far, backwards, not a number, infinite, and a number beyond the range of a double: they
    // all get the same kind of answer, which names the limit.
    for (const std::string_view span : {"away 1e12", "away -1", "away nan", "away inf", "away 1e400"}) {
        const Json answer = driver.Execute(span);
        EXPECT_FALSE(answer["ok"].AsBool()) << span;
        EXPECT_THAT(answer["error"].AsText(), testing::HasSubstr("9999")) << span;
    }
    // Compared exactly, since a refused command may not move the clock at all. The span accepted
    // below is 365 days of 86400 seconds.
    EXPECT_EQ(Clock::RealTime(), realTime);
    EXPECT_TRUE(Succeeds("away 31536000"));
}

TEST_F(DriverTest, AStepIsTimedByTheProcessorSoThatAWaitOffItCountsForNothing)
{
    Sleeper& sleeper = Scene::Root().AddChild("Sleeper").AddComponent<Sleeper>();
    driver.Step();
    // Throws away the times taken so far, so that only the steps of the run are counted: 0.1
    // seconds at 60 steps a second make 6.
    driver.TakeStepTimes();
    sleeper.StartSequence(sleeper.ProcessNap());
    driver.Run(0.1f);
    const std::vector<float> times = driver.TakeStepTimes();
    ASSERT_EQ(times.size(), 6);
    // The times are in microseconds: the nap lasts 40000 and the limit is 20000, so a step timed
    // by the wall clock would exceed it.
    EXPECT_LT(*std::ranges::max_element(times), std::chrono::microseconds(NAP).count() / 2);
}

using DriverTablesTest = GameTest;

TEST_F(DriverTablesTest, GivenTablesAreHeldToThePackersChecksBesideTheShippedOnes)
{
    struct Case {
        std::string_view table, shipped, given, fault;
    };
    const Case cases[] = {
        {"Shop.csv", ",removeads\n", ",removeadss\n", "expected a row of iap.csv by its id, not \"removeadss\""},
        {"Stage.csv", "mob_01,", "mob_99,", "column monster_type1: expected a rig of the figures, not \"mob_99\""},
        {"Stage.csv", ",boss_time,", ",boss_timer,", "the game reads no column \"boss_timer\""},
        {"Monster.csv", "mob_,1", "mob_,one", "Monster.csv"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.given);
        FirstUse::ResetAll();
        std::vector<std::string> errors;
        Log::ErrorLogged().Add([&](std::string_view _message) { errors.emplace_back(_message); });
        const std::string shipped = DataMgr::LoadFile(test.table);
        // If the shipped table no longer held this text, the replacement would change nothing and
        // the case would test nothing.
        ASSERT_THAT(shipped, testing::HasSubstr(test.shipped));
        TemporaryFolder tables;
        tables.Write(std::string(test.table), ReplaceAll(shipped, test.shipped, test.given));
        EXPECT_THROW(Driver({.tables = tables.path, .isBlank = true}), std::invalid_argument);
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(test.fault)));
        // The listener writes into errors, which ends with this pass of the loop, so it has to be
        // gone before then.
        Log::ErrorLogged().Clear();
        TakeErrors();

        // Mended, they are taken as they are.
        tables.Write(std::string(test.table), shipped);
        // The same folder with the shipped text starts without a logged error, so the refused
        // driver has left nothing behind that spoils the next one.
        EXPECT_NO_THROW(Driver({.tables = tables.path, .isBlank = true}));
        EXPECT_EQ(TakeErrors(), 0);
    }
}

} // namespace

} // namespace Kel
