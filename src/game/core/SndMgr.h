#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Singleton.h"

#include <list>

namespace Kel {

/// Music and sound effects, each kind with its own volume and a pool of sources. Clips are loaded by their path in the
/// content ("Sound/BGM/BGM_TITLE"), and asked about by their name ("BGM_TITLE"). Playing gives the clip's length.
class SndMgr : public Singleton<SndMgr> {
public:
    using Clip = std::shared_ptr<AudioClip>;
    static constexpr int TYPE_BGM = 0;
    static constexpr int TYPE_EFF = 1;

    /// While false, as in power save, nothing is started.
    bool IsEnable = true;
    /// The music started last.
    Clip CurrBgm;
    std::string CurrBgmName() const { return CurrBgm ? CurrBgm->Name() : std::string(); }
    /// How many one-shots of each name were started.
    std::map<std::string, int, std::less<>> OneShotCounts;

    /// Earlier music goes on.
    float PlayBgm(std::string_view _filepath, bool _loop) { return PlayBgm(_filepath, 1, _loop); }
    float PlayBgm(std::string_view _filepath, float _volume, bool _loop)
    {
        return Play(TYPE_BGM, GetResClip(_filepath), _volume, _loop);
    }
    float PlayBgm(const Clip& _clip, bool _loop) { return Play(TYPE_BGM, _clip, 1, _loop); }
    float PlayEff(std::string_view _filepath, bool _loop) { return PlayEff(_filepath, 1, _loop); }
    float PlayEff(std::string_view _filepath, float _volume, bool _loop)
    {
        return Play(TYPE_EFF, GetResClip(_filepath), _volume, _loop);
    }
    float Play(int _type, const Clip& _clip, float _volume, bool _loop);
    /// From a file on the device.
    void PlayBgmExternal(const std::string& _filepath, float _volume, bool _loop)
    {
        PlayExternal(TYPE_BGM, _filepath, _volume, _loop);
    }
    void PlayEffExternal(const std::string& _filepath, float _volume, bool _loop)
    {
        PlayExternal(TYPE_EFF, _filepath, _volume, _loop);
    }
    /// One-shots overlap freely, and cannot be stopped.
    void PlayEffOneShot(std::string_view _filepath, float _volume);
    void PlayEffOneShot(const AudioClip& _clip, float _volume);

    void Stop();
    void StopBgm();
    void StopBgm(std::string_view _name) { StopAll(Named(TYPE_BGM, _name)); }
    void StopEff() { StopAll(Loaded(TYPE_EFF)); }
    void StopEff(std::string_view _name) { StopAll(Named(TYPE_EFF, _name)); }
    void Pause();
    void PauseBgm() { ForEach(Loaded(TYPE_BGM), &AudioSource::Pause); }
    void PauseBgm(std::string_view _name) { ForEach(Named(TYPE_BGM, _name), &AudioSource::Pause); }
    void PauseEff() { ForEach(Loaded(TYPE_EFF), &AudioSource::Pause); }
    void Resume();
    void ResumeEff() { ForEach(Loaded(TYPE_EFF), &AudioSource::UnPause); }
    /// These two resume one source, and say whether there was one.
    bool ResumeBgm();
    bool ResumeBgm(std::string_view _name);

    bool IsPlayingBgm(std::string_view _name);
    /// With a limit, only while less than that share of the clip has played.
    bool IsPlayingEff(std::string_view _name, float _limit = 1);

    /// From 0 to 1. Every source of the kind takes it, whatever its own share was.
    void SetBgmVolume(float _volume) { SetVolume(TYPE_BGM, _volume); }
    void SetEffVolume(float _volume) { SetVolume(TYPE_EFF, _volume); }
    /// Fades the music that is playing, by a fixed step each frame.
    Sequence ProcessBgmVolume(float _from, float _to, float _step, float _duration);

    /// Null for a clip that the content lacks.
    Clip GetResClip(std::string_view _filepath);
    /// Stops everything and forgets the clips.
    static void Free();

private:
    using Sources = std::vector<AudioSource*>;

    void PlayExternal(int _type, const std::string& _filepath, float _volume, bool _loop);
    AudioSource& GetAudioSource(int _type);
    void SetVolume(int _type, float _volume);
    Sources Loaded(int _type);
    Sources Named(int _type, std::string_view _name);
    static void ForEach(const Sources& _sources, void (AudioSource::*_action)());
    static void StopAll(const Sources& _sources);

    std::array<float, 2> m_volumes{1, 1};
    std::array<std::list<AudioSource>, 2> m_audioSources;
    /// By file.
    std::map<std::string, Clip> m_audioClips;
};

} // namespace Kel
