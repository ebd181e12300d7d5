/*
 * Checks the order and timing of component hooks, events, scene loads and clip events by writing
 * them to one shared string and comparing it whole. Probe and the animator's handler append to the
 * string, and TakeTrace empties it, so an expectation sees just what happened since the last one.
 * Other tests check references, layout results and the skipping of stalled time directly.
 */
#include "engine/EngineTest.h"

#include "engine/animation/Animator.h"
#include "engine/device/Application.h"
#include "engine/scene/Child.h"
#include "engine/ui/Text.h"

namespace Kel {

namespace {

std::string trace;

struct Probe : Component {
    void Note(const char* _hook) const { trace += GetNode().GetName() + _hook + " "; }
    void Hear() { Note(".heard"); }
    using Component::SetUpdating;

    void OnCreate() override { Note(".create"); }
    void OnEnable() override { Note(".enable"); }
    void OnStart() override { Note(".start"); }
    void OnUpdate() override { Note(".update"); }
    void OnDisable() override { Note(".disable"); }
    void OnDestroy() override { Note(".destroy"); }
};

// The label is bound by name among the node's children; a layout that gives this class no such
// child fails to build.
struct Labelled : Component {
    Child<Text> label{this, "Label"};
};

KEL_COMPONENT(Probe)
KEL_COMPONENT(Labelled)

struct SceneTest : EngineTest {
    // The trace outlives each fixture, and the base destructor's Scene::Reset can still run hooks
    // that write to it, so it is cleared before a test rather than after.
    SceneTest() { trace.clear(); }
    static std::string TakeTrace() { return std::exchange(trace, {}); }
};

// Hooks run in phases, parent before child: both creates come before the first enable, and both
// starts before the first update. The hidden C gets no hook at all, not even create. Destroy only
// marks the tree, so A and B still update in that frame and the Ref holds until its end.
TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame)
{
    const Ref root = &Build(
        R"(<node name="A" class="Probe"><node name="B" class="Probe"/><node name="C" class="Probe" hidden="true"/></node>)");
    EXPECT_EQ(TakeTrace(), "A.create B.create A.enable B.enable ");
    Step();
    EXPECT_EQ(TakeTrace(), "A.start B.start A.update B.update ");

    root->Destroy();
    EXPECT_TRUE(root);
    Step();
    EXPECT_EQ(TakeTrace(), "A.update B.update A.disable B.disable A.destroy B.destroy ");
    EXPECT_FALSE(root);
}

TEST_F(SceneTest, AComponentLeftOutOfTheFrameIsNotUpdatedUntilItIsPutBack)
{
    Probe& probe = Build(R"(<node name="A" class="Probe"/>)").As<Probe>();
    Step();
    probe.SetUpdating(false);
    // Discards the hooks of the build and the first frame.
    TakeTrace();
    Step();
    Step();
    EXPECT_EQ(TakeTrace(), "");

    probe.SetUpdating(true);
    Step();
    EXPECT_EQ(TakeTrace(), "A.update ");
}

TEST_F(SceneTest, AReferenceToWhatIsGoneStaysEmptyWhenItsSlotIsUsedAgain)
{
    const Ref old = &Scene::Root().AddChild("Old");
    old->DestroyNow();
    Step();
    for (int i = 0; i < 100; ++i)
        Scene::Root().AddChild("New");
    EXPECT_FALSE(old);
    EXPECT_ANY_THROW(old->GetName());
}

// The nodes are P1 to P4, so probes[0] is P1. In the first raise the lambda removes P1, adds P4
// and destroys P2: P1 is still heard and P4 is not, because the list was fixed at the start, but
// the dead P2 is skipped. The second raise sees the changed list.
TEST_F(SceneTest, ARaiseWalksASnapshotButNeverCallsTheDead)
{
    Node& root = Build(R"(<node><node repeat="4" name="P$i" class="Probe"/></node>)");
    const std::vector<Probe*> probes = root.GetComponentsInChildren<Probe>();
    Event<> event;
    event.Add([&] {
        event.Remove({probes[0], &Probe::Hear});
        event.Add({probes[3], &Probe::Hear});
        if (Node* doomed = root.Find("P2"))
            doomed->DestroyNow();
        trace.clear();
    });
    // P3 is added twice but heard once per raise.
    for (const int probe : {0, 1, 2, 2})
        event.Add({probes[probe], &Probe::Hear});

    event.Raise();
    EXPECT_EQ(trace, "P1.heard P3.heard ");
    event.Raise();
    EXPECT_EQ(trace, "P3.heard P4.heard ");
}

TEST_F(SceneTest, ALoadKeepsOnlyWhatIsPersistent)
{
    Layout::Define("Scene/Next", R"(<node name="Next"/>)");
    const Ref kept = &Build("<node/>");
    const Ref lost = &Scene::Root().AddChild("Lost");
    kept->SetPersistent();
    Scene::Load("Next");
    // Load only asks for the change; the old scene stays until the next frame.
    EXPECT_TRUE(lost);
    Step();
    EXPECT_TRUE(kept && !lost && Scene::Root().Find("Next"));
}

// A load asked for between frames, as by a touch or at the start, runs the new scene's hooks in the next frame
// rather than leaving them for the one after.
TEST_F(SceneTest, ASceneAskedForBetweenFramesRunsWholeInTheNext)
{
    Layout::Define("Scene/Next", R"(<node name="N" class="Probe"/>)");
    Scene::Load("Next");
    Step();
    EXPECT_EQ(TakeTrace(), "N.create N.enable N.start N.update ");
}

// The steps that a stall leaves out pass in whole, so the real clock stays on its steps.
TEST(ApplicationTest, AStallIsSkippedInWholeStepsBeyondThoseTakenAtOnce)
{
    constexpr double STEP = 1.0 / Clock::STEPS_PER_SECOND;
    for (const double steps : {0.0, 5.0, 6.0, 6.7, 8.5, 65.2}) {
        SCOPED_TRACE(steps);
        // Up to six steps may be taken at once, and a fraction is kept. For 8.5 steps the skip
        // must be 2, leaving 6.5; for 5 or 6.7 it must be 0.
        const double skipped = Application::TimeToSkip(steps * STEP);
        EXPECT_NEAR(skipped / STEP, std::round(skipped / STEP), 1e-9);
        EXPECT_GE(steps * STEP - skipped, std::min(steps, 6.0) * STEP - 1e-12);
        EXPECT_LT(steps * STEP - skipped, 7 * STEP);
    }
}

TEST_F(SceneTest, ACloneIsBoundToItsOwnChildren)
{
    Node& original = Build(R"(<node class="Labelled"><text name="Label"/></node>)");
    Node& copy = original.Clone();
    EXPECT_EQ(copy.As<Labelled>().label->GetNode().GetParent(), &copy);
}

TEST_F(SceneTest, RowsPlaceTheirChildrenAndCanBeReadRightAfterAChange)
{
    Node& root = Build(R"(<canvas><row name="Row" w="400" pad="10" gap="20">
        <node name="Fixed" size="100 50"/><node name="Rest" w="fill" h="80"/></row></canvas>)");
    // The width of 400 less two pads of 10, the fixed 100 and the gap of 20 leaves 260. The height
    // is the tallest child's 80 plus both pads.
    EXPECT_EQ(root.Get("Rest").GetWidth(), 260);
    EXPECT_EQ(root.Get("Row").GetHeight(), 100);
    EXPECT_NEAR(CenterOf(root.Get("Fixed")).x, 220, 0.01);

    root.Get("Fixed").SetActive(false);
    // An inactive child gives up its gap as well as its width: 400 - 20 = 380. No frame has run,
    // so reading the width must bring the layout up to date.
    EXPECT_EQ(root.Get("Rest").GetWidth(), 380);
}

TEST_F(SceneTest, AMistakeInALayoutNamesItsLineAndLeavesNothingBehind)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<node>\n<node widht='3'/></node>", ":2.*widht"},
        {"<node>\n<node x='far'/></node>", ":2.*far"},
        {"<node>\n<nod/></node>", ":2.*nod"},
        {"<node>\n<node class='Labelled'/></node>", ":2.*Label"},
    };
    for (const auto& [xml, complaint] : cases)
        EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<std::exception>(testing::ContainsRegex(complaint)));
    // A build that throws partway must also remove the nodes it had already made, such as the
    // outer one in these cases.
    EXPECT_EQ(Scene::CountNodes(), 0);
}

struct AnimatorTest : SceneTest {
    Animator& animator = Build(R"(<node class="Animator">
        <clip name="swing" length="1" next="rest" events="0:Begin .3:Hit=40 .31:Hit=60 1:End"/>
        <clip name="rest" length="1" events=".5:Yawn"/>
        <clip name="spin" length=".01" loop="true" events=".5:Turn"/>
        <clip name="bow" length="1" trigger="next" from="rest" events="0:Bow"/></node>)")
                             .As<Animator>();

    AnimatorTest()
    {
        animator.Fired.Add([](std::string_view _name, std::string_view _argument) {
            trace += std::string(_name) + std::string(_argument) + " ";
        });
    }
};

TEST_F(AnimatorTest, EveryEventCrossedInOneFrameFiresInOrder)
{
    animator.Speed = 100;
    animator.Play("swing");
    Step();
    // Only the start is compared, since the same frame may run on into the next clip and fire its
    // events too.
    EXPECT_THAT(TakeTrace(), testing::StartsWith("Begin Hit40 Hit60 End "));

    animator.Speed = 2;
    animator.Play("spin");
    Step();
    // The event time is a fraction of the clip's length, so Turn falls at .005, .015 and .025
    // seconds of play, all crossed in one frame.
    EXPECT_EQ(TakeTrace(), "Turn Turn Turn ");
}

TEST_F(AnimatorTest, ACutClipDropsItsEventsAndATriggerWaitsUntilItCanBeUsed)
{
    animator.Play("swing");
    // The bow clip can only be entered from rest, so this trigger stays pending while swing plays.
    animator.SetTrigger("next");
    RunFor(0.2f);
    EXPECT_EQ(TakeTrace(), "Begin ");
    // Cuts swing at about .2, so its Hit and End never fire. Entering rest lets the pending
    // trigger start bow before Yawn is reached at .5.
    animator.SetTrigger("rest");
    RunFor(2);
    EXPECT_EQ(TakeTrace(), "Bow ");
}

} // namespace

} // namespace Kel
