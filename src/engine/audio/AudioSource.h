#pragma once

#include "engine/audio/AudioClip.h"

#include <optional>

namespace Kel {

/// The sound device. Without one, everything below behaves the same and nothing is heard.
class Audio {
public:
    /// False, after a warning, when there is no device.
    static bool Open();
    static void Close();
    /// Silences everything while the application is paused.
    static void SetSuspended(bool _isSuspended);

    /// Cannot be stopped or asked about.
    static void PlayOneShot(const AudioClip& _clip, float _volume);
};

/// Plays one clip at a time. Its position follows the real-time clock and not the device, so it is the same in every
/// run.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    const std::shared_ptr<AudioClip>& GetClip() const { return m_clip; }
    /// Stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> _clip, bool _loops);
    void SetVolume(float _volume);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is stopped or has ended.
    float GetTime() const;

private:
    bool HoldsChannel() const;

    std::shared_ptr<AudioClip> m_clip;
    bool m_loops = false;
    float m_volume = 1;
    std::optional<double> m_startTime;
    std::optional<double> m_pauseTime;
    int m_channel = -1;
};

} // namespace Kel
