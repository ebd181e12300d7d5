/*
 * Runs sequences, the coroutines of a component, and checks when they resume, stop and fail. An
 * actor adds a letter to its trace as it passes each wait, and the tests step the engine and
 * compare that trace with the letters due by then.
 */
#include "engine/EngineTest.h"

namespace Kel {

namespace {

struct Actor : Component {
    std::string trace;
    SequenceHandle own;

    void Mark() { trace += '.'; }

    Sequence ProcessWaits()
    {
        trace += 'a';
        co_await Wait::EndOfFrame();
        trace += 'b';
        // A condition that already holds still costs a step: 'b' comes with the test's first Step
        // and 'c' only with its second.
        co_await Wait::Until([] { return true; });
        trace += 'c';
        co_await Wait::RealSeconds(0.5f);
        trace += 'd';
        co_await Wait::Seconds(0.5f);
        trace += 'e';
    }

    // Both parameters are taken by value, so they live in the coroutine's frame. The text goes to
    // a shared string because the interruption may destroy the actor, and its own trace with it.
    Sequence ProcessInterrupted(std::function<void(Actor&)> _interrupt, std::shared_ptr<std::string> _trace)
    {
        co_await Wait::Frame();
        _interrupt(*this);
        *_trace += "went on";
        co_await Wait::Frame();
        *_trace += ", and too far";
    }

    Sequence ProcessFailing()
    {
        co_await Wait::Frame();
        throw std::out_of_range("an expected error");
    }

    Sequence ProcessCallingFailing()
    {
        co_await ProcessFailing();
        Mark();
    }
};

struct SequenceTest : EngineTest {
    static Actor& NewActor() { return Scene::Root().AddChild("Actor").AddComponent<Actor>(); }
};

TEST_F(SequenceTest, EachKindOfWaitEndsAtItsTime)
{
    Actor& actor = NewActor();
    Clock::SetTimeScale(0);
    const SequenceHandle handle = actor.StartSequence(actor.ProcessWaits());
    EXPECT_EQ(actor.trace, "a");
    Step();
    EXPECT_EQ(actor.trace, "ab");
    Step();
    EXPECT_EQ(actor.trace, "abc");
    RunFor(5);
    EXPECT_EQ(actor.trace, "abcd") << "game time stands still at scale 0";

    Clock::SetTimeScale(2);
    // Half a game second at scale 2 is a quarter of a real second, which falls between 14 and 16
    // steps.
    Step(14);
    EXPECT_TRUE(handle);
    Step(2);
    EXPECT_EQ(actor.trace, "abcde");
    EXPECT_FALSE(handle);
}

TEST_F(SequenceTest, OneThatIsStoppedWhileItRunsReachesItsNextWaitAndIsThenFreed)
{
    const std::function<void(Actor&)> interruptions[] = {
        [](Actor& _actor) { _actor.own.Stop(); },
        [](Actor& _actor) { _actor.StopAllSequences(); },
        [](Actor& _actor) { _actor.GetNode().DestroyNow(); },
        [](Actor& _actor) {
            // The node is active again before the next step, so the hiding itself has to stop the
            // sequence.
            _actor.GetNode().SetActive(false);
            _actor.GetNode().SetActive(true);
        },
    };
    for (const auto& interrupt : interruptions) {
        Actor& actor = NewActor();
        const auto trace = std::make_shared<std::string>();
        SequenceHandle handle = actor.own = actor.StartSequence(actor.ProcessInterrupted(interrupt, trace));
        Step(5);
        EXPECT_EQ(*trace, "went on");
        // Only the test's own pointer is left, so the frame that held the other is gone.
        EXPECT_EQ(trace.use_count(), 1);
        handle.Stop();
    }
}

TEST_F(SequenceTest, NoneStartsOnAHiddenOwnerWhileDelayedCallsGoOn)
{
    Actor& actor = NewActor();
    actor.InvokeRepeating({&actor, &Actor::Mark}, 1, 0.5f);
    actor.GetNode().SetActive(false);
    EXPECT_FALSE(actor.StartSequence(actor.ProcessWaits()));
    RunFor(2.2f);
    // The marks fall at 1, 1.5 and 2 seconds. An 'a' among them would mean that the refused
    // sequence had begun.
    EXPECT_EQ(actor.trace, "...");

    actor.CancelInvoke({&actor, &Actor::Mark});
    RunFor(2);
    EXPECT_EQ(actor.trace, "...");
}

TEST_F(SequenceTest, AnErrorEndsItsSequenceAndTheCallerButNoOther)
{
    Actor& failing = NewActor();
    Actor& other = NewActor();
    failing.StartSequence(failing.ProcessCallingFailing());
    other.StartSequence(other.ProcessWaits());
    RunFor(2);
    EXPECT_EQ(TakeErrors(), 1);
    // A dot here would mean that the caller went on past the error.
    EXPECT_EQ(failing.trace, "");
    EXPECT_EQ(other.trace, "abcde");
}

} // namespace

} // namespace Kel
