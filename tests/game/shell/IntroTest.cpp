/*
 * The intro is started on a cleared account and is then tapped through, skipped, or both.
 * Whichever way it ends, the same fresh start must follow exactly once.
 */
#include "game/shell/intro/Intro.h"
#include "game/summon/SummonScreenTest.h"

namespace Kel {

namespace {

class IntroTest : public SummonScreenTest {
protected:
    static Intro& Begin()
    {
        // A new account has chosen no weapon.
        User::Clear();
        return Layout::Instantiate<Intro>("Scene/Intro");
    }

    // A start that ran twice would show here as extra equipment or a second popup.
    static void ExpectOneFreshStart()
    {
        RunFor(5);
        EXPECT_EQ(CountEquipment(), 33);
        EXPECT_EQ(Equip::GetMountID(eEquipType::scythe), 101);
        EXPECT_EQ(Popup::GetShowing().size(), 1u);
        EXPECT_EQ(TopPopup(), "PopupGachaEquip");
    }
};

TEST_F(IntroTest, ALineWaitsForItsArrowAndATap)
{
    Intro& intro = Begin();
    RunFor(2.5f);
    intro.ClickNext();
    RunFor(30);
    // Half a minute without a tap does not move the story on; the tap on Next does.
    EXPECT_EQ(intro.GetStep(), 4);
    Tap(intro.GetNode().Get("Next"));
    Step(2);
    EXPECT_EQ(intro.GetStep(), 5);
}

TEST_F(IntroTest, PlayedThroughOrSkippedAnywhereItEndsOnce)
{
    // The steps are shorter than the shortest fade, and the last runs outlast the story.
    bool hasPlayedThrough = false;
    // Each pass clicks on for 31 frames more before skipping, until the story ends by itself; the
    // assertion stops the loop at 120 seconds' worth of frames.
    for (int frames = 0; !hasPlayedThrough; frames += 31) {
        SCOPED_TRACE(frames);
        ASSERT_LT(frames, 120 * Clock::STEPS_PER_SECOND);
        Intro& intro = Begin();
        for (int frame = 0; frame < frames; ++frame) {
            intro.ClickNext();
            Step();
        }
        // Read before the skips, since skipping brings up the popup too.
        hasPlayedThrough = Popup::IsShowing();
        intro.ClickSkip();
        intro.ClickSkip();
        ExpectOneFreshStart();
        EXPECT_TRUE(intro.GetNode().Get("Dark").IsActiveSelf());
        Restart();
    }
}

} // namespace

} // namespace Kel
