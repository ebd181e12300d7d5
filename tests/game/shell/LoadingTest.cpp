#include "game/shell/Loading.h"
#include "game/GameTest.h"
#include "tools/drive/ScreenReader.h"

namespace Kel {

namespace {

using LoadingTest = GameTest;

TEST_F(LoadingTest, TheLastSceneAskedForIsTheOneLoaded)
{
    // Once at the start, once while the bar fills, and once in the frame of the switch.
    for (const int framesBeforeSecond : {0, 20, 61}) {
        SCOPED_TRACE(framesBeforeSecond);
        Loading::LoadSceneAsync("Intro");
        Step(1 + framesBeforeSecond);
        Loading::LoadSceneAsync("Logo");
        RunFor(2.5f);
        EXPECT_EQ(Scene::Name(), "Logo");
        Restart();
    }
}

// The screen stands its second and not a frame more: its last frame, the one that shows "100%", ends the second.
TEST_F(LoadingTest, TheScreenStandsItsSecondAndShowsTheFullBarInItsLastFrame)
{
    Loading::LoadSceneAsync("Intro");
    Step();
    ASSERT_EQ(Scene::Name(), "Loading");
    const double shownAt = Clock::RealTime();
    std::string lastShown;
    for (int frame = 0; Scene::Name() == "Loading" && frame < 3 * Clock::STEPS_PER_SECOND; ++frame) {
        lastShown = ScreenReader().GetText(*ScreenReader().FindAll("Loading/Progress").at(0).node);
        Step();
    }
    ASSERT_EQ(Scene::Name(), "Intro");
    EXPECT_NEAR(Clock::RealTime() - shownAt, 1, 0.1 / Clock::STEPS_PER_SECOND);
    EXPECT_EQ(lastShown, "100%");
}

} // namespace

} // namespace Kel
