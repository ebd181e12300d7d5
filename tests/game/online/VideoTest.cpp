/*
 * A reward video is played until it can be collected, with the busy sign still up beneath it;
 * random play by the monkey must then close both.
 */
#include "game/data/User.h"
#include "game/online/OnlineTest.h"
#include "game/ui/popups/PopupIndicator.h"

namespace Kel {

namespace {

using VideoTest = OnlineTest;

TEST_F(VideoTest, AVideoOverTheBusySignIsLeftByTheMovesOfTheMonkey)
{
    Enter();
    User::ShowRewardVideo(eRewardAdsSkipType::bonus_gold_earning, nullptr);
    Do("run 6\nexpect PopupStandInVideo/Collect");
    ASSERT_TRUE(PopupIndicator::IsShowing()) << "the busy sign waits under the video for its end";

    Do("monkey 0");
    EXPECT_FALSE(Popup::IsShowing());
    EXPECT_FALSE(PopupIndicator::IsShowing());
}

} // namespace

} // namespace Kel
