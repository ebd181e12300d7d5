/*
 * Feeds presses, moves, wheel notches and text straight to Input and checks what the controls made
 * of them. Tests build a small layout, look nodes up by name and aim at their centres in screen
 * coordinates. Many checks follow the input with no frame between, so clicks and typed text must
 * take effect at once; Step and RunFor appear where motion needs time.
 */
#include "engine/EngineTest.h"

#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace Kel {

namespace {

using InputTest = EngineTest;

// Veil has the higher order, so it takes the first tap. Once it is inactive, the press lands on Go
// but the release at (5, 5) lies outside. The count of 0 covers both attempts.
TEST_F(InputTest, AnOverlaySwallowsTouchesAndAReleaseOutsideIsNoClick)
{
    Node& root = Build(R"(<canvas><node name="Go" class="Button" size="100"/>
        <canvas name="Veil" order="1" touch="true"/></canvas>)");
    int clicks = 0;
    root.Get("Go").As<Button>().Clicked.Add([&] { ++clicks; });
    Tap(root.Get("Go"));
    root.Get("Veil").SetActive(false);
    Input::Press(CenterOf(root));
    Input::Release({5, 5});
    EXPECT_EQ(clicks, 0);
    Tap(root.Get("Go"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AGroupDrawnAboveAnotherStaysUnderWhatIsDrawnAfterThatOne)
{
    Node& root = Build(R"(<canvas><node name="Go" class="Button" size="100"/>
        <canvas name="Dialog" order="11"><node name="Yes" class="Button" size="100"/></canvas>
        <canvas name="Pointer" order="1000"><node name="Hand" class="Button" size="100"/></canvas></canvas>)");
    int clicks = 0;
    // Only a click on Yes adds 1, so a tap taken by Go or Hand leaves the count at 0. The name is
    // captured by value because the loop variable is gone by the time of the tap.
    for (const char* name : {"Go", "Yes", "Hand"})
        root.Get(name).As<Button>().Clicked.Add([&, name] { clicks += std::string_view(name) == "Yes"; });
    auto& pointer = *root.Get("Pointer").GetSortingGroup();
    // This overrides the order of 1000: the pointer sorts right after the root and so below the
    // dialog at 11.
    pointer.SetDrawnAbove(root.GetSortingGroup());
    EXPECT_THAT(SortingGroup::Sorted(Canvas::LAYER),
                testing::ElementsAre(root.GetSortingGroup(), &pointer, root.Get("Dialog").GetSortingGroup()));
    Tap(root);
    EXPECT_EQ(clicks, 1) << "the dialog is above the pointer";

    root.Get("Dialog").SetActive(false);
    pointer.SetDrawnAbove(root.Get("Dialog").GetSortingGroup());
    EXPECT_EQ(SortingGroup::Sorted(Canvas::LAYER).back(), &pointer) << "above an inactive group it keeps its order";
}

TEST_F(InputTest, TheReleaseReachesAControlThatWasDisabledAndCoveredMeanwhile)
{
    struct Pedal : Control {
        int releases = 0;
        void OnRelease() override { ++releases; }
    };
    Node& root = Build(R"(<canvas><node name="Pedal" size="100" touch="true"/>
        <canvas name="Veil" order="1" touch="true" hidden="true"/></canvas>)");
    Pedal& pedal = root.Get("Pedal").AddComponent<Pedal>();
    // The press ties this touch to Pedal. Disabling and covering it afterwards must not redirect
    // the release, or a held control would never learn that it was let go.
    Input::Press(CenterOf(root));
    pedal.SetInteractable(false);
    root.Get("Veil").SetActive(true);
    Input::Release(CenterOf(root));
    EXPECT_EQ(pedal.releases, 1);
}

TEST_F(InputTest, ADragScrollsInsteadOfClickingAndSpringsBackFromTheEnd)
{
    // Content of 500 in a view of 300 can scroll by 200. Twenty moves of 20 drag it 400, past that
    // end, and the three seconds after the release let it spring back.
    Node& root = Build(R"(<canvas><node name="View" class="ScrollView" size="300">
        <node name="Content" class="Button" at="top" h="500"/></node></canvas>)");
    root.Get("Content").As<Button>().Clicked.Add([] { ADD_FAILURE() << "clicked"; });
    Vec2 pointer = CenterOf(root);
    Input::Press(pointer);
    for (int frame = 0; frame < 20; ++frame) {
        Input::Move(pointer += {0, 20});
        Step();
    }
    Input::Release(pointer);
    RunFor(3);
    EXPECT_NEAR(root.Get("View").As<ScrollView>().GetContentPosition(), 200, 0.5);
}

TEST_F(InputTest, APressIsStillAClickUntilItHasMovedTheThreshold)
{
    Node& root = Build(R"(<canvas><node name="View" class="ScrollView" size="300">
        <node name="Content" class="Button" at="top" h="500"/></node></canvas>)");
    int clicks = 0;
    root.Get("Content").As<Button>().Clicked.Add([&] { ++clicks; });
    // The fixture's constructor sets the base threshold again for the next test, so this needs no
    // undoing.
    Input::SetDragThreshold(20);
    // A move of 19 stays below the threshold and clicks; a move of exactly 20 is already a drag.
    for (const float distance : {19.0f, 20.0f}) {
        const Vec2 pointer = CenterOf(root);
        Input::Press(pointer);
        Input::Move(pointer + Vec2{0, distance});
        Input::Release(pointer + Vec2{0, distance});
        RunFor(1);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, TheWheelScrollsAndReportsAVelocityThatDiesAway)
{
    Node& root = Build(R"(<canvas><node name="View" class="ScrollView" size="300">
        <node name="Content" at="top" h="3000"/></node></canvas>)");
    const ScrollView& view = root.Get("View").As<ScrollView>();
    // The position is read before a frame runs, so a notch must move the content at once besides
    // giving it a speed.
    Input::Wheel(CenterOf(root), -1);
    const float stepped = view.GetContentPosition();
    EXPECT_GT(stepped, 0);
    EXPECT_GT(view.GetVelocity(), 0);

    // A second notch the same way adds to the speed rather than starting over.
    const float speed = view.GetVelocity();
    Input::Wheel(CenterOf(root), -1);
    EXPECT_GT(view.GetVelocity(), speed);

    RunFor(3);
    EXPECT_GT(view.GetContentPosition(), stepped);
    EXPECT_EQ(view.GetVelocity(), 0);
}

TEST_F(InputTest, AFieldTakesWholeCharactersUpToItsLimit)
{
    Node& root = Build(R"(<canvas><input name="Name" limit="3"/></canvas>)");
    const InputField& field = root.Get("Name").As<InputField>();
    // The field has no focus yet, so this text must not reach it.
    Input::Text("no");
    Tap(root.Get("Name"));
    Input::Composition("ㅋ");
    EXPECT_EQ(field.GetText(), "");
    // The newline is dropped, and the limit of 3 counts characters, not bytes: a켈름 is 7 bytes in
    // UTF-8. Backspace likewise takes a whole three-byte character.
    Input::Text("a\n켈름다");
    EXPECT_EQ(field.GetText(), "a켈름");
    Input::Key(eKey::backspace);
    EXPECT_EQ(field.GetText(), "a켈");
    Input::Key(eKey::enter);
    EXPECT_FALSE(field.HasFocus());
}

// A touchpad's tap can bring the press and the release in one batch of events, with no frame between them.
TEST_F(InputTest, APressAndReleaseInOneFrameWorkAsASlowerTapDoes)
{
    Node& root = Build(R"(<canvas><row>
        <input name="Name"/><node name="Go" class="Button" size="100"/><checkbox name="Check"/></row></canvas>)");
    const InputField& field = root.Get("Name").As<InputField>();
    const Toggle& check = root.Get("Check").As<Toggle>();
    int clicks = 0;
    root.Get("Go").As<Button>().Clicked.Add([&] { ++clicks; });

    // Both passes use the same controls, so state carries over: the quick pass leaves "a", one
    // click and a checked box, and the held pass makes that "ab", two clicks and an unchecked box.
    for (const bool isHeld : {false, true}) {
        for (const char* name : {"Name", "Go", "Check"}) {
            const Vec2 point = CenterOf(root.Get(name));
            Input::Press(point);
            if (isHeld)
                Step();
            Input::Release(point);
            EXPECT_FALSE(Input::IsPressed()) << name;
            // Text typed at once, before the next frame, already goes to the field.
            if (std::string_view(name) == "Name")
                Input::Text(isHeld ? "b" : "a");
            Step();
        }
        EXPECT_EQ(field.GetText(), isHeld ? "ab" : "a");
        EXPECT_EQ(clicks, isHeld ? 2 : 1);
        EXPECT_EQ(check.IsOn(), !isHeld);
    }
}

TEST_F(InputTest, OnlyWebAndMailAddressesReachTheDesktop)
{
    // An opener that does nothing keeps the test from starting a browser; the checks look at what
    // OpenUrl returns.
    Platform::SetUrlOpener([](const std::string&) {});
    EXPECT_TRUE(Platform::OpenUrl("https://example.org/terms?a=1&b=2"));
    for (const char* address : {"", "file:///etc/passwd", "--help", "https://a b", "/bin/sh"})
        EXPECT_FALSE(Platform::OpenUrl(address)) << address;
}

} // namespace

} // namespace Kel
