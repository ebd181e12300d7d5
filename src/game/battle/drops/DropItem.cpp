/*
 * Moves a dropped item with up to two coroutines that Show starts side by side: one tosses it, the
 * other waits for the hero and runs the pick-up action. Neither waits for the other, so a coin can
 * be picked up while it still bounces.
 */
#include "game/battle/drops/DropItem.h"

#include "game/battle/fighters/PlayerObj.h"
#include "game/core/Math.h"

namespace Kel {

KEL_COMPONENT(DropItem)

namespace {

// World units a frame.
constexpr float TOSS = 0.1f;
constexpr float GRAVITY = 0.01f;
constexpr Vec2 DRIFT_RANGE{-0.02f, 0.03f};
constexpr int BOUNCES = 3;

} // namespace

void DropItem::Show(Vec2 _spos, float _groundY, bool _bounces, Action _onPickUp)
{
    GetNode().SetWorldPosition({_spos.x, _bounces ? _spos.y : _groundY});
    if (_bounces)
        StartSequence(ProcessBound(_groundY));
    StartSequence(ProcessUpdate(std::move(_onPickUp)));
}

Sequence DropItem::ProcessBound(float _groundY)
{
    Vec2 position = GetNode().GetWorldPosition();
    Vec2 velocity{Math::GetRand(DRIFT_RANGE.x, DRIFT_RANGE.y), TOSS};
    float rebound = TOSS;
    for (int bounces = 0; bounces < BOUNCES;) {
        co_await Wait::Frame();
        position += velocity;
        velocity.y -= GRAVITY;
        if (position.y <= _groundY) {
            position.y = _groundY;
            // The rebound is halved before it is used, so the three landings set upward speeds of
            // 0.05, 0.025 and 0.0125; the third also ends the loop, leaving the item on the
            // ground.
            velocity.y = rebound /= 2;
            ++bounces;
        }
        GetNode().SetWorldPosition(position);
    }
}

Sequence DropItem::ProcessUpdate(Action _onPickUp)
{
    co_await Wait::Until([this] { return GetNode().GetWorldPosition().x <= PlayerObj::Instance->GetHitMax().x; });
    _onPickUp();
    SetActive(false);
}

} // namespace Kel
