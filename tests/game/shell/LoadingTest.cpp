#include "game/shell/Loading.h"
#include "game/GameTest.h"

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

} // namespace

} // namespace Kel
