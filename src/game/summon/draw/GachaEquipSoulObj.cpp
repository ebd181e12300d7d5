/*
 * Moves a spark along a random curve from where it stands to a target, then hides it.
 * ShowSoulMoveTo starts the flight, and ProcessMoveTo advances it once a frame.
 */
#include "game/summon/draw/GachaEquipSoulObj.h"

#include "engine/core/Random.h"
#include "game/core/Math.h"

namespace Kel {

KEL_COMPONENT(GachaEquipSoulObj)

namespace {

constexpr float MIN_FLIGHT_SEC = 0.2f;
constexpr float MAX_FLIGHT_SEC = 0.5f;
constexpr float SWERVE = 200 / PIXELS_PER_UNIT;

RandomStream forShow;

Vec2 Near(Vec2 _point)
{
    return _point + Vec2{forShow.Range(-SWERVE, SWERVE), forShow.Range(-SWERVE, SWERVE)};
}

} // namespace

void GachaEquipSoulObj::ShowSoulMoveTo(const Node& _target)
{
    SetActive(true);
    // An earlier flight would otherwise go on moving the same node.
    StopAllSequences();
    // The target's position is read once, so a target that moves is not followed.
    StartSequence(ProcessMoveTo(_target.GetWorldPosition()));
}

Sequence GachaEquipSoulObj::ProcessMoveTo(Vec2 _target)
{
    const float duration = forShow.Range(MIN_FLIGHT_SEC, MAX_FLIGHT_SEC);
    const Vec2 start = GetNode().GetWorldPosition();
    const Vec2 firstBend = Near(start);
    const Vec2 secondBend = Near(_target);
    // The loop ends before the fraction reaches 1. The shortest flight is 0.2 seconds, so the
    // division never meets 0.
    for (float time = 0; time < duration; time += Clock::DeltaTime()) {
        GetNode().SetWorldPosition(Math::GetBezierPoint(start, firstBend, secondBend, _target, time / duration));
        co_await Wait::Frame();
    }
    SetActive(false);
}

} // namespace Kel
