#pragma once

#include "engine/animation/Particles.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Plays the effect on its node, and hides when one that does not loop has run its course. It plays while it is shown,
/// but its very first play starts at the end of the frame that asked for it.
///
///     <effect class="AnimParticle" play="level-up" hidden="true"/>
class AnimParticle : public OBJ {
public:
    /// For Util::PlayLimitAnimParticle.
    double LastLimitedPlayTime = 0;

    bool IsPlaying() const { return IsActive(); }
    /// Counts the plays, so that who started one can tell whether it is still theirs.
    int GetPlayCount() const { return m_playCount; }
    /// A stop delay above 0 ends the effect after that many seconds, even a loop. Positions are world positions.
    void Play(float _stopDelay = 0) { Play(GetNode().GetWorldPosition(), _stopDelay); }
    void Play(Vec2 _position, float _stopDelay = 0) { Start(_position, _stopDelay, nullptr); }
    /// The callback runs once, after the effect has stopped by itself; for a loop, at once.
    void Play(Vec2 _position, Action _onFinish) { Start(_position, 0, std::move(_onFinish)); }
    void Stop() { SetActive(false); }
    /// Keeps the playing effect where it stands from the node, until that is gone or hidden, which ends it too.
    void Follow(Node& _anchor);
    void SetScale(float _scale) { GetNode().SetScale(_scale); }

    Particles& GetParticles() const { return *m_ParticleSystem; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Start(Vec2 _position, float _stopDelay, Action _onFinish);
    /// Also the effect's start, when _isPlay.
    Sequence ProcessStop(float _stopDelay, Action _onFinish, bool _isPlay);
    Sequence ProcessFollow(Ref<Node> _anchor, Vec2 _offset);

    Child<Particles> m_ParticleSystem{this, "."};
    bool m_isInitialized = false;
    int m_playCount = 0;
};

} // namespace Kel
