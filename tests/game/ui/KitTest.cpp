/*
 * Drives lists, popups, touch settings and sprite, particle and clip animations through a running
 * scene and checks what would be on screen. The list and animation tests build a small layout from
 * a string, fetch the component by its node's name, then feed it input or calls. Frames have to
 * pass through Step or RunFor before most results are read, because scrolling, the opening and
 * closing of popups and the first start of an effect happen over frames, not within the call.
 */
#include "game/GameTest.h"

#include "engine/animation/FigureLibrary.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/core/MobileUtil.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/animation/AnimSprite.h"
#include "game/ui/animation/AnimState.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/PopupYesNo.h"

namespace Kel {

namespace {

using KitTest = GameTest;

TEST_F(KitTest, AListOfTenThousandRowsHoldsOnlyThoseInViewAndNeverShowsAGap)
{
    Node& view = Build(R"(<canvas><list name="List" size="600 500" gap="0">
        <node name="Row" class="UIScrollItem" w="fill" h="100"/></list></canvas>)")
                     .Get("List");
    UIVScroll& list = view.As<UIVScroll>();
    list.Set<UIScrollItem>(10000, [](UIScrollItem& _row) { _row.ID = _row.IDX; });

    // Run after each move of the list, so that a gap lasting a single frame is caught too. An
    // ASSERT in here leaves only the lambda, so the frames that follow are still driven and
    // checked.
    const auto stepAndCheck = [&] {
        Step();
        const std::vector<UIScrollItem*> rows = list.GetItems();
        // A view 500 high shows at most 6 rows of 100 at once, two of them cut by its edges. The
        // bound of 8 leaves room for two spares.
        ASSERT_LE(rows.size(), 8u);
        // The first row must begin at or above the top of the view and the last must end at or
        // below its bottom. At content position 250 that means row 2 or an earlier one (200 <=
        // 250) and row 7 or a later one (800 >= 750).
        ASSERT_LE(rows.front()->ID * 100.0f, list.GetContentPos());
        ASSERT_GE((rows.back()->ID + 1) * 100.0f, list.GetContentPos() + 500);
        // 840 is the centre of row 0 before any scrolling: the list's centre at 640, plus 250 up
        // to its top edge, less half a row. At content position 250, row 3 belongs at 840 + 250 -
        // 300 = 790.
        for (const UIScrollItem* row : rows)
            ASSERT_NEAR(CenterOf(row->GetNode()).y, 840 + list.GetContentPos() - row->ID * 100.0f, 1);
    };
    Vec2 pointer = CenterOf(view);
    Input::Press(pointer);
    for (int frame = 0; frame < 10; ++frame) {
        // 170 a frame is more than a whole row, so rows must be replaced in the same frame in
        // which they leave.
        Input::Move(pointer += {0, 170});
        stepAndCheck();
    }
    Input::Release(pointer);
    for (int frame = 0; frame < 120; ++frame) {
        Input::Wheel(CenterOf(view), -3);
        stepAndCheck();
    }
    EXPECT_GT(list.GetContentPos(), 5000);

    // The jump crosses thousands of rows at once, unlike the drag and the wheel. Movement left
    // over from those is stopped, so that the step is checked at the very end of the content.
    list.SetContentPos(list.GetScrollMaxY());
    list.StopMovement();
    stepAndCheck();
    EXPECT_EQ(list.GetItems().back()->ID, 9999);
    // Counts the whole scene, so rows that were scrolled away but kept as hidden nodes would show
    // up here.
    EXPECT_LT(Scene::CountNodes(), 20);
}

TEST_F(KitTest, AListsInsetKeepsRoomBeforeItsFirstRowAndAfterItsLast)
{
    Node& view = Build(R"(<canvas><list name="List" size="600 500" gap="0" inset="30">
        <node name="Row" class="UIScrollItem" w="fill" h="100"/></list></canvas>)")
                     .Get("List");
    UIVScroll& list = view.As<UIVScroll>();
    list.Set<UIScrollItem>(20, [](UIScrollItem& _row) { _row.ID = _row.IDX; });
    Step();
    const float top = CenterOf(view).y + 250;
    // The inset of 30 and half a row of 100 put the first centre 80 below the top edge. The last
    // row mirrors this, 80 above the bottom edge.
    EXPECT_NEAR(CenterOf(list.GetItems().front()->GetNode()).y, top - 30 - 50, 1);

    list.SetContentPos(list.GetScrollMaxY());
    list.StopMovement();
    Step();
    const UIScrollItem& last = *list.GetItems().back();
    ASSERT_EQ(last.ID, 19);
    EXPECT_NEAR(CenterOf(last.GetNode()).y, top - 500 + 30 + 50, 1);
}

TEST_F(KitTest, AGridAllowedToNarrowItsRowsTakesAnotherColumnOnlyWhenTheRoomAllows)
{
    Node& view = Build(R"(<canvas><list name="List" size="700 500" gap="6" columns="0" narrowest="300">
        <node name="Row" class="UIScrollItem" size="341 100"/></list></canvas>)")
                     .Get("List");
    UIVScroll& list = view.As<UIVScroll>();
    list.Set<UIScrollItem>(7, [](UIScrollItem& _row) { _row.ID = _row.IDX; });

    // Width of the list, then the columns, the width of a row and the centre of the first from the list's centre.
    const std::tuple<float, int, float, float> cases[] = {
        {700, 2, 341, -173.5f}, {940, 3, 928.0f / 3, -(928.0f / 3 + 6)}, {1400, 4, 341, -(341 + 6) * 1.5f}};
    // At 700 two rows of 341 and a gap of 6 fit in 688, while three would shrink to 688 / 3 = 229,
    // under the 300 allowed. At 940 three shrink to 928 / 3 = 309, which is enough. At 1400 four
    // fit at full width in 1382, and five would get only 275.
    for (const auto& [width, columns, rowWidth, firstX] : cases) {
        view.SetWidth(width);
        Step();
        Step();
        EXPECT_EQ(list.GetColumnCount(), columns) << width;
        const std::vector<UIScrollItem*> rows = list.GetItems();
        ASSERT_FALSE(rows.empty());
        EXPECT_NEAR(rows.front()->GetNode().GetWidth(), rowWidth, 0.5f) << width;
        EXPECT_NEAR(CenterOf(rows.front()->GetNode()).x - CenterOf(view).x, firstX, 1) << width;
        // Rows fill the columns first, so the item at index "columns" opens the second line, one
        // height of 100 and one gap of 6 further down.
        EXPECT_NEAR(CenterOf(rows[columns]->GetNode()).y, CenterOf(rows.front()->GetNode()).y - 106, 1) << width;
    }
}

TEST_F(KitTest, TheBackKeyClosesOnlyTheTopPopupAndOnlyOnceItHasOpened)
{
    std::string answers;
    Popup::Make<PopupYesNo>().Show(true, "lower", Action(), [&] { answers += "lower"; });
    Popup::Make<PopupYesNo>().Show(true, "upper", Action(), [&] { answers += "upper"; });
    // Pressed before any frame has passed since Show, so the key must be ignored rather than kept
    // until the popup is open. The second press, a second later, answers no for the upper popup
    // alone.
    Input::Key(eKey::back);
    RunFor(1);
    EXPECT_EQ(Popup::GetShowing().size(), 2u);
    Input::Key(eKey::back);
    RunFor(1);
    EXPECT_EQ(answers, "upper");
    EXPECT_EQ(Popup::GetShowing().size(), 1u);
}

TEST_F(KitTest, TheDragThresholdGrowsWithTheScreensDensityOnceAndNeverShrinks)
{
    const struct {
        float dpi;
        int threshold;
    } cases[] = {{320, 20}, {120, 10}, {160, 10}, {200, 12}, {216, 14}, {0, 10}};
    // The threshold is 10 * dpi / 160 and never less than 10. Halves go to the even number: 200
    // dpi gives 12.5 and so 12, 216 dpi gives 13.5 and so 14. A density of 0 keeps the 10.
    for (const auto& [dpi, threshold] : cases)
        EXPECT_EQ(MobileUtil::ScaleDragThreshold(10, dpi), threshold) << dpi << " dpi";

    // The instance has to exist before the scene changes are raised. Scaling the last result each
    // time would give 20, 40 and 80 over the three changes.
    MobileUtil::Instance();
    Screen::SetDpi(320);
    for (int change = 0; change < 3; ++change)
        Scene::Changed().Raise();
    EXPECT_EQ(Input::DragThreshold(), 20) << "each new scene scales the engine's value, not the last result";
    Screen::SetDpi(120);
    Scene::Changed().Raise();
    EXPECT_EQ(Input::DragThreshold(), 20);
}

TEST_F(KitTest, AClosedPopupAndAnUnloadedSceneLetGoOfThePixelsThatTouchesRead)
{
    // Has to come before anything in this test makes the instance, or Existing could not be null.
    MobileUtil::GC();
    EXPECT_EQ(MobileUtil::Existing(), nullptr) << "the pass makes no instance";

    // What a touch on a picture reads stays with the picture while anything holds it.
    const auto touch = [] { return Sprite::Find("icons/gold").AlphaAt({0.5f, 0.5f}) > 0; };
    {
        // While this sprite is held, 0 means that nothing was free to go. In the two later checks
        // nothing holds the picture, so there 0 means that closing the popup or loading the scene
        // had already let go of it.
        const Sprite held = Sprite::Find("icons/gold");
        ASSERT_TRUE(touch());
        EXPECT_EQ(Sprite::LetGoUnused(), 0u);
    }

    ASSERT_TRUE(touch());
    PopupYesNo& popup = Popup::Make<PopupYesNo>();
    popup.Show(false, "leave", Action(), Action());
    RunFor(1);
    popup.ClickBack();
    Step(3);
    EXPECT_EQ(Sprite::LetGoUnused(), 0u) << "let go once the popup was gone";

    ASSERT_TRUE(touch());
    Layout::Define("Scene/Bare", "<node/>");
    Scene::Load("Bare");
    Step(3);
    EXPECT_EQ(Sprite::LetGoUnused(), 0u) << "let go once the scene was gone";
}

TEST_F(KitTest, AQuestionThatStaysOpenTakesOneYesAndThenStillOneNo)
{
    for (const bool answersNo : {true, false}) {
        std::string answers;
        PopupYesNo& popup = Popup::Make<PopupYesNo>();
        popup.Show(
            false, false, "Update", "Now?", [&] { answers += "yes "; }, [&] { answers += "no "; });
        RunFor(1);
        // Two clicks must give one yes, and the popup must still take a no afterwards. The second
        // pass never clicks back, which shows that destroying an open question does not count as a
        // no.
        for (int turn = 0; turn < 2; ++turn)
            popup.ClickNext();
        for (int turn = 0; answersNo && turn < 2; ++turn)
            popup.ClickBack();
        popup.GetNode().DestroyNow();
        EXPECT_EQ(answers, answersNo ? "yes no " : "yes ");
    }
}

TEST_F(KitTest, FramesFollowEachOtherEvenlyAndALoopComesBackToTheFirst)
{
    const std::vector<std::string> names = Sprite::List("icons/");
    ASSERT_GE(names.size(), 4u);
    for (const bool isLoop : {false, true}) {
        AnimSprite& frames = Build(Format("<node><sprite name='Frames' class='AnimSprite' frames='{0} {1} {2} {3}' "
                                          "seconds='1' loop='{4}'/></node>",
                                          names[0], names[1], names[2], names[3], isLoop ? "true" : "false"))
                                 .Get("Frames")
                                 .As<AnimSprite>();
        const SpriteRenderer& renderer = frames.GetNode().As<SpriteRenderer>();
        frames.Play(0);
        // Four frames in one second last 0.25 each. Starting at 0.125 puts each sample in the
        // middle of a frame, where small differences in timing cannot change the picture seen.
        RunFor(0.125f);
        std::vector<int> shown;
        // Without the loop the samples at 0.125 to 0.875 show frames 0 to 3, and by 1.125 the node
        // is inactive, which ends the sampling. With it, all ten samples are taken.
        for (int quarter = 0; quarter < 10 && frames.IsActive(); ++quarter) {
            shown.push_back(static_cast<int>(std::ranges::find(names, renderer.GetSprite().Name()) - names.begin()));
            RunFor(0.25f);
        }
        const std::vector<int> order = isLoop ? std::vector{0, 1, 2, 3, 0, 1, 2, 3, 0, 1} : std::vector{0, 1, 2, 3};
        EXPECT_EQ(shown, order);
        EXPECT_EQ(frames.IsActive(), isLoop);
    }
}

TEST_F(KitTest, AnEffectsFirstPlayStartsAtTheEndOfItsFrameAndTheNextAtOnce)
{
    const std::vector<std::string> effects = FigureLibrary::ListEffects();
    ASSERT_FALSE(effects.empty());
    AnimParticle& effect =
        Build(
            Format("<canvas><effect name='Spark' class='AnimParticle' play='{0}' hidden='true'/></canvas>", effects[0]))
            .Get("Spark")
            .As<AnimParticle>();
    // The node starts hidden, and its first Play counts as playing at once although no particle
    // lives until the frame ends. The second Play finds it awake and has particles without a step.
    effect.Play({}, 2);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_FALSE(effect.GetParticles().IsAlive());
    Step();
    EXPECT_TRUE(effect.GetParticles().IsAlive());

    effect.Play({}, 2);
    EXPECT_TRUE(effect.GetParticles().IsAlive());
    RunFor(2.1f);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(KitTest, AnAnimationsCallbackMayPlayTheNextOne)
{
    AnimState& state = Build(R"(<node class="Animator AnimState" stop-hides="false">
        <clip name="a" length=".2" events="1:OnFinish"/><clip name="b" length=".2" events="1:OnFinish"/></node>)")
                           .As<AnimState>();
    int finishes = 0;
    // The second Play runs inside the first one's callback. If the state cleared its callback
    // after calling it instead of before, the one for "b" would be lost and the count would stay
    // 0.
    state.Play("a", [&] { state.Play("b", [&] { ++finishes; }); });
    RunFor(2);
    EXPECT_EQ(finishes, 1);
}

} // namespace

} // namespace Kel
