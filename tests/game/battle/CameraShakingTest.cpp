/*
 * Shakes the cameras twice and checks that each hit moves them off the origin and that a second
 * later they are exactly back, so no offset builds up between hits.
 */
#include "game/battle/view/CameraShaking.h"
#include "game/GameTest.h"

namespace Kel {
namespace {

using CameraShakingTest = GameTest;

TEST_F(CameraShakingTest, TheCamerasComeToRestAndShakeAgainAtTheNextHit)
{
    CameraShaking& shaking = Build(R"(<node class="CameraShaking"/>)").As<CameraShaking>();
    const Node& cameras = shaking.GetNode();
    Step();
    for (int hit = 0; hit < 2; ++hit) {
        shaking.Shake(0.25f);
        Step();
        EXPECT_NE(cameras.GetPosition(), Vec2{}) << "hit " << hit;
        RunFor(1);
        EXPECT_EQ(cameras.GetPosition(), Vec2{}) << "hit " << hit;
    }
}

} // namespace
} // namespace Kel
