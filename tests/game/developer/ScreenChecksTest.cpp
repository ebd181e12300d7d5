#include "game/GameTest.h"

#include "engine/ui/Button.h"
#include "game/ui/widgets/GuideHand.h"
#include "tools/drive/Driver.h"

namespace Kel {

namespace {

/// What the driver says of the screen: why a touch fails, and what tidy finds.
struct ScreenChecksTest : GameTest {
    Driver driver{{.isBlank = true}};

    bool Succeeds(std::string_view _command) { return driver.Execute(_command)["ok"].AsBool(); }
    std::string ErrorOf(std::string_view _command) { return driver.Execute(_command)["error"].AsString(); }
};

TEST_F(ScreenChecksTest, ATapOnAGreyedOutButtonSaysSoUnlessAnotherScreenCoversIt)
{
    Node& root = Build(R"(<canvas><button name="Go" size="200"/>
        <canvas name="Dialog" order="11" hidden="true"><fill touch="true"/></canvas></canvas>)");
    root.Get("Go").As<Button>().SetInteractable(false);
    root.Get("Go").SetTouchable(false);
    EXPECT_THAT(ErrorOf("tap Go"), testing::EndsWith("Go is greyed out"));
    root.Get("Dialog").SetActive(true);
    EXPECT_THAT(ErrorOf("tap Go"), testing::HasSubstr("cannot be touched"));
}

TEST_F(ScreenChecksTest, TidyNamesTheControlsThatAGuideHandHidesUntilItTurnsAway)
{
    // The hand is drawn down and to the right of its fingertip, over the button beside its target.
    Node& root = Build(R"(<canvas><button name="Go" size="100"><guide-hand name="Hand"/></button>
        <button name="Next" size="40" pos="70 -50"/><button name="Far" size="40" pos="-300 300"/></canvas>)");
    Succeeds("run 0.1");
    EXPECT_EQ(ErrorOf("tidy"), "tidy: Test/Next is hidden by the guide's hand");

    root.Get("Go/Hand").As<GuideHand>().TurnAway();
    EXPECT_TRUE(Succeeds("tidy"));
    EXPECT_EQ(root.Get("Go/Hand").GetScale().x, -1) << "mirrored, the first side that hides nothing";

    // A hand that no one sees hides nothing.
    root.Get("Go/Hand").SetScale({1, 1});
    root.Get("Go/Hand").SetAlpha(0);
    EXPECT_TRUE(Succeeds("tidy"));
}

} // namespace

} // namespace Kel
