/*
 * Turns short sound names into content paths for SndMgr, and limits how often a sound or particle
 * starts. Sounds keep their last play time in one shared map, by clip name or group; a particle
 * keeps its own.
 */
#include "game/core/Util.h"

#include "engine/core/FirstUse.h"
#include "engine/records/Format.h"
#include "engine/time/Clock.h"
#include "game/core/SndMgr.h"
#include "game/ui/animation/AnimParticle.h"

namespace Kel {

namespace {

/// The real time of the last play under each key.
Lazy<std::map<std::string, double, std::less<>>> m_dicSFXTime;

bool TakeTurn(double& _lastTime, float _limitT)
{
    // With a last play at 10.0 and a limit of 0.1, a call at 10.05 is refused and one at 10.2
    // plays. A refusal leaves the time alone, so steady calls still get their turn.
    if (Clock::RealTime() <= _lastTime + _limitT)
        return false;
    _lastTime = Clock::RealTime();
    return true;
}

} // namespace

void Util::PlaySFX(std::string_view _name)
{
    SndMgr::Instance().PlayEffOneShot(Format("Sound/SFX/{0}", _name), 1);
}

void Util::PlayBGM(std::string_view _name)
{
    SndMgr::Instance().PlayBgm(Format("Sound/BGM/{0}", _name), true);
}

void Util::PlayLimitSFX(const AudioClip& _clip, float _limitT)
{
    if (TakeTurn(m_dicSFXTime.Get()[_clip.Name()], _limitT))
        SndMgr::Instance().PlayEffOneShot(_clip, 1);
}

void Util::PlayLimitSFX(std::string_view _group, std::string_view _name, float _limitT)
{
    // The turn is used up even if the sound is then missing or muted.
    if (TakeTurn(m_dicSFXTime.Get()[std::string(_group)], _limitT))
        PlaySFX(_name);
}

void Util::PlayLimitAnimParticle(AnimParticle& _obj, float _limitT)
{
    if (TakeTurn(_obj.LastLimitedPlayTime, _limitT))
        _obj.Play(0);
}

} // namespace Kel
