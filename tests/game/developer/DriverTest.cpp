#include "game/GameTest.h"

#include "engine/time/Clock.h"
#include "engine/ui/Input.h"
#include "tools/drive/Driver.h"

namespace Kel {

namespace {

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

} // namespace

} // namespace Kel
