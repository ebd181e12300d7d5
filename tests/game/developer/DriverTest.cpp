#include "game/GameTest.h"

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

} // namespace

} // namespace Kel
