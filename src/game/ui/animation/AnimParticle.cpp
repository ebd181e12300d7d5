#include "game/ui/animation/AnimParticle.h"

namespace Kel {

KEL_COMPONENT(AnimParticle)

void AnimParticle::OnEnable()
{
    StartSequence(ProcessStop(0, nullptr, false));
}

void AnimParticle::Start(Vec2 _position, float _stopDelay, Action _onFinish)
{
    Stop();
    ++m_playCount;
    SetActive(true);
    GetNode().SetWorldPosition(_position);
    StopAllSequences();
    StartSequence(ProcessStop(_stopDelay, std::move(_onFinish), true));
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

Sequence AnimParticle::ProcessStop(float _stopDelay, Action _onFinish, bool _isPlay)
{
    if (_isPlay && !std::exchange(m_isInitialized, true)) {
        // Showing the node started the emitters, but a component's first effect starts at the end of the frame.
        std::vector<Ref<Particles>> emitters;
        for (Particles* emitter : GetNode().GetComponentsInChildren<Particles>()) {
            emitter->Stop();
            emitters.emplace_back(emitter);
        }
        co_await Wait::EndOfFrame();
        for (Particles* emitter : emitters)
            if (emitter)
                emitter->Play();
    }
    if (_stopDelay > 0 || !m_ParticleSystem->IsLooping()) {
        co_await Wait::Seconds(_stopDelay > 0 ? _stopDelay : m_ParticleSystem->GetDuration());
        Stop();
    }
    _onFinish();
}

} // namespace Kel
