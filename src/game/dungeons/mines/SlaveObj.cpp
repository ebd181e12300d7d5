/*
 * Moves one worker's figure about on a card, for show only; the mine's yield does not depend on
 * it. Init places the figure at random beside the pit and starts ProcessWalk, an endless walk
 * between the outer edge and the pit with pauses to dig.
 */
#include "game/dungeons/mines/SlaveObj.h"

#include "engine/core/Random.h"

namespace Kel {

KEL_COMPONENT(SlaveObj)

namespace {

constexpr float DIGGING_Y = -100;
constexpr float MIN_SPEED = 10;
constexpr float MAX_FIRST_SPEED = 30;
constexpr float MAX_SPEED = 20;
constexpr float MIN_DIG_SEC = 10;
constexpr float MAX_DIG_SEC = 30;

RandomStream forShow;

bool Toss()
{
    return forShow.Range(0, 2) == 0;
}

} // namespace

void SlaveObj::Init(const std::string& _figure, Rect _yard, Rect _mine)
{
    // One toss decides both ends of the walk, so they lie on the same side.
    const bool isLeft = Toss();
    const float outerX = isLeft ? _yard.min.x : _yard.max.x;
    const float mineX = isLeft ? _mine.min.x : _mine.max.x;
    GetNode().SetPosition({Lerp(outerX, mineX, forShow.Range(0.0f, 1.0f)), forShow.Range(_yard.min.y, _yard.max.y)});

    SetActive(true);
    m_Figure->SetRig(_figure);
    // Figures are used again for other heroes, so a former walk must end before a new one starts.
    StopAllSequences();
    StartSequence(ProcessWalk(outerX, mineX));
}

bool SlaveObj::IsEnableMiningPos() const
{
    return GetNode().GetPosition().y <= DIGGING_Y;
}

Sequence SlaveObj::ProcessWalk(float _outerX, float _mineX)
{
    float speed = forShow.Range(MIN_SPEED, MAX_FIRST_SPEED);
    // Only the first round may skip the way out; later rounds go out and back.
    for (bool isLeaving = Toss();; isLeaving = true) {
        m_Figure->GetAnimator().Play("slave_walk");
        if (isLeaving) {
            co_await ProcessWalkTo(_outerX, speed);
            speed = forShow.Range(MIN_SPEED, MAX_SPEED);
        }
        co_await ProcessWalkTo(_mineX, speed);
        // The toss is repeated after each dig, so a worker may dig several times. One standing
        // above DIGGING_Y turns back at once.
        while (IsEnableMiningPos() && Toss()) {
            m_Figure->GetAnimator().Play("slave_pick");
            co_await Wait::Seconds(forShow.Range(MIN_DIG_SEC, MAX_DIG_SEC));
        }
    }
}

Sequence SlaveObj::ProcessWalkTo(float _x, float _speed)
{
    // The heroes are drawn facing left.
    Node& node = GetNode();
    // Taken from y, because x may still be negative from an earlier turn.
    const float size = node.GetScale().y;
    node.SetScale({_x > node.GetPosition().x ? -size : size, size});
    do {
        co_await Wait::Frame();
        const float step = _speed * FRAME_DELTA_TIME_FOR_SCALE();
        // The clamp makes the last step land exactly on the target, which the loop's equality test
        // needs: from 98 towards 100 with a step of 5, the result is 100.
        node.SetPositionX(std::clamp(_x, node.GetPosition().x - step, node.GetPosition().x + step));
    } while (node.GetPosition().x != _x);
}

} // namespace Kel
