#include "game/ui/animation/AnimParticle.h"

namespace Kel {

KEL_COMPONENT(AnimParticle)

void AnimParticle::OnEnable()
{
    StartSequence(ProcessStop(0, nullptr));
}

void AnimParticle::Start(Vec2 _position, float _stopDelay, Action _onFinish)
{
    Stop();
    SetActive(true);
    GetNode().SetWorldPosition(_position);
    StopAllSequences();
    StartSequence(ProcessStop(_stopDelay, std::move(_onFinish)));
}

void AnimParticle::Follow(Node& _anchor)
{
    StartSequence(ProcessFollow(&_anchor, GetNode().GetWorldPosition() - _anchor.GetWorldPosition()));
}

Sequence AnimParticle::ProcessFollow(Ref<Node> _anchor, Vec2 _offset)
{
    // At the end of the frame, once whatever moves the anchor has moved it.
    for (;;) {
        co_await Wait::EndOfFrame();
        if (!_anchor || !_anchor->IsActiveInHierarchy())
            break;
        GetNode().SetWorldPosition(_anchor->GetWorldPosition() + _offset);
    }
    Stop();
}

Sequence AnimParticle::ProcessStop(float _stopDelay, Action _onFinish)
{
    if (_stopDelay > 0 || !m_ParticleSystem->IsLooping()) {
        co_await Wait::Seconds(_stopDelay > 0 ? _stopDelay : m_ParticleSystem->GetDuration());
        Stop();
    }
    _onFinish();
}

} // namespace Kel
