/*
 * Plays music and effects through two pools of sources, one for each kind, indexed by the type
 * number. A path becomes a cached clip, a source that is not playing is taken or added, and its
 * volume is the kind's volume times the caller's share. Stopping, pausing and resuming work on
 * lists of pointers to the sources that hold a clip; stopping takes the clip away, so the source
 * drops out of later lists. One-shots bypass the pools and go straight to Audio.
 */
#include "game/core/SndMgr.h"

#include "engine/core/Content.h"

namespace Kel {

KEL_COMPONENT(SndMgr)

float SndMgr::Play(int _type, const Clip& _clip, float _volume, bool _loop)
{
    // GetResClip gives null for a missing sound, which ends here with length 0 and leaves CurrBgm
    // as it was.
    if (!_clip)
        return 0;
    if (_type == TYPE_BGM)
        CurrBgm = _clip;

    AudioSource& source = GetAudioSource(_type);
    source.SetClip(_clip, _loop);
    source.SetVolume(m_volumes[_type] * _volume);
    // While disabled, the source still gets its clip and volume, and the caller still gets the
    // length.
    if (IsEnable)
        source.Play();
    return _clip->Length();
}

void SndMgr::PlayExternal(int _type, const std::string& _filepath, float _volume, bool _loop)
{
    // Shares the cache with GetResClip, but a failed load is tried again on the next call, because
    // only a null entry is loaded.
    Clip& clip = m_audioClips[_filepath];
    if (!clip)
        clip = AudioClip::Load(_filepath);
    Play(_type, clip, _volume, _loop);
}

void SndMgr::PlayEffOneShot(std::string_view _filepath, float _volume)
{
    if (const Clip clip = GetResClip(_filepath))
        PlayEffOneShot(*clip, _volume);
}

void SndMgr::PlayEffOneShot(const AudioClip& _clip, float _volume)
{
    // OneShotCounts grows only for one-shots that are started: a muted kind, a share of 0 or a
    // disabled manager leaves it alone.
    if (const float volume = m_volumes[TYPE_EFF] * _volume; IsEnable && volume > 0) {
        Audio::PlayOneShot(_clip, volume);
        ++OneShotCounts[_clip.Name()];
    }
}

SndMgr::Clip SndMgr::GetResClip(std::string_view _filepath)
{
    // The null entry goes in before loading, so a missing clip is looked for and logged once,
    // until Free clears the map. The key is the path without ".ogg".
    const auto [entry, isNew] = m_audioClips.try_emplace(std::string(_filepath));
    if (!isNew)
        return entry->second;
    entry->second = AudioClip::Load(Content::Path(_filepath) + ".ogg");
    if (!entry->second && Content::Exists("Sound"))
        Log::Error("The content has no sound " + entry->first);
    return entry->second;
}

AudioSource& SndMgr::GetAudioSource(int _type)
{
    // at() throws for a type other than 0 or 1, before Play uses the type to index m_volumes.
    for (AudioSource& source : m_audioSources.at(_type))
        if (!source.IsPlaying())
            return source;
    // The pool is a list, so adding a source keeps pointers to the others valid; ProcessBgmVolume
    // holds such pointers across frames.
    return m_audioSources[_type].emplace_back();
}

SndMgr::Sources SndMgr::Loaded(int _type)
{
    Sources sources;
    for (AudioSource& source : m_audioSources[_type])
        if (source.GetClip())
            sources.push_back(&source);
    return sources;
}

SndMgr::Sources SndMgr::Named(int _type, std::string_view _name)
{
    Sources sources = Loaded(_type);
    // Loaded has already left out sources without a clip, so each clip can be asked for its name.
    std::erase_if(sources, [&](const AudioSource* _source) { return _source->GetClip()->Name() != _name; });
    return sources;
}

void SndMgr::ForEach(const Sources& _sources, void (AudioSource::*_action)())
{
    for (AudioSource* source : _sources)
        (source->*_action)();
}

void SndMgr::StopAll(const Sources& _sources)
{
    for (AudioSource* source : _sources)
        source->SetClip(nullptr, false);
}

void SndMgr::Stop()
{
    StopBgm();
    StopEff();
}

void SndMgr::StopBgm()
{
    // Only this form clears CurrBgm; stopping music by name leaves it set.
    CurrBgm = nullptr;
    StopAll(Loaded(TYPE_BGM));
}

void SndMgr::Pause()
{
    PauseBgm();
    PauseEff();
}

void SndMgr::Resume()
{
    ForEach(Loaded(TYPE_BGM), &AudioSource::UnPause);
    ResumeEff();
}

bool SndMgr::ResumeBgm()
{
    for (AudioSource* source : Loaded(TYPE_BGM)) {
        // A source still at time 0 is passed over; the first one in pool order that has got
        // further is resumed.
        if (source->GetTime() > 0) {
            source->UnPause();
            return true;
        }
    }
    return false;
}

bool SndMgr::ResumeBgm(std::string_view _name)
{
    const Sources sources = Named(TYPE_BGM, _name);
    if (!sources.empty())
        sources.front()->UnPause();
    return !sources.empty();
}

bool SndMgr::IsPlayingBgm(std::string_view _name)
{
    const Sources sources = Named(TYPE_BGM, _name);
    return !sources.empty() && sources.front()->IsPlaying();
}

bool SndMgr::IsPlayingEff(std::string_view _name, float _limit)
{
    const Sources sources = Named(TYPE_EFF, _name);
    return std::any_of(sources.begin(), sources.end(), [&](const AudioSource* _source) {
        // The share must be below the limit: 1 s into a 4 s clip is 0.25, which passes a limit of
        // 0.3 but not one of 0.25.
        return _source->IsPlaying() && _source->GetTime() / _source->GetClip()->Length() < _limit;
    });
}

void SndMgr::SetVolume(int _type, float _volume)
{
    m_volumes[_type] = std::clamp(_volume, 0.0f, 1.0f);
    for (AudioSource& source : m_audioSources[_type])
        source.SetVolume(m_volumes[_type]);
}

Sequence SndMgr::ProcessBgmVolume(float _from, float _to, float _step, float _duration)
{
    // The list is taken once, so music started during the fade is not faded.
    Sources playing = Loaded(TYPE_BGM);
    std::erase_if(playing, [](const AudioSource* _source) { return !_source->IsPlaying(); });
    // Time here is counted in steps, not seconds: a step of 0.25 and a duration of 1 take four
    // frames. The step must be above 0 for the loop to end, and a duration of 0 changes nothing.
    for (float t = 0; t < _duration;) {
        co_await Wait::Frame();
        t += _step;
        for (AudioSource* source : playing)
            source->SetVolume(Lerp(_from, _to, t / _duration) * m_volumes[TYPE_BGM]);
    }
}

void SndMgr::Free()
{
    if (SndMgr* sound = Existing()) {
        sound->Stop();
        // This also forgets the clips that were not found, so they are looked for again.
        sound->m_audioClips.clear();
    }
}

} // namespace Kel
