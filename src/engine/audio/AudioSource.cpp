#include "engine/audio/AudioSource.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Kel {

namespace {

constexpr int CHANNEL_COUNT = 48;
constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;

struct Channel {
    std::shared_ptr<Mix_Chunk> samples;
    const AudioSource* source = nullptr;
};

/// Empty without a device.
std::vector<Channel> channels;

int ToMixerVolume(float _volume)
{
    return static_cast<int>(std::lround(std::clamp(_volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The channel that plays the clip, or -1 when none is free.
int Start(const AudioClip& _clip, float _volume, bool _loops, const AudioSource* _source)
{
    const int channel = channels.empty() ? -1 : Mix_GroupAvailable(-1);
    if (channel < 0)
        return -1;
    channels[channel] = {_clip.Decode(), _source};
    Mix_Volume(channel, ToMixerVolume(_volume));
    return Mix_PlayChannel(channel, channels[channel].samples.get(), _loops ? -1 : 0);
}

} // namespace

bool Audio::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        Log::Warning(std::string("There is no sound device, so the game runs silently: ") + SDL_GetError());
        return false;
    }
    channels.resize(Mix_AllocateChannels(CHANNEL_COUNT));
    return true;
}

void Audio::Close()
{
    if (channels.empty())
        return;
    channels.clear();
    Mix_CloseAudio();
}

void Audio::SetSuspended(bool _isSuspended)
{
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
        if (_isSuspended)
            Mix_Pause(channel);
        else if (!channels[channel].source || channels[channel].source->IsPlaying())
            Mix_Resume(channel);
        else if (channels[channel].source->GetTime() == 0)
            Mix_HaltChannel(channel);
    }
}

void Audio::PlayOneShot(const AudioClip& _clip, float _volume)
{
    Start(_clip, _volume, false, nullptr);
}

bool AudioSource::HoldsChannel() const
{
    return m_channel >= 0 && m_channel < std::ssize(channels) && channels[m_channel].source == this;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> _clip, bool _loops)
{
    Stop();
    m_clip = std::move(_clip);
    m_loops = _loops;
}

void AudioSource::SetVolume(float _volume)
{
    m_volume = _volume;
    if (HoldsChannel())
        Mix_Volume(m_channel, ToMixerVolume(_volume));
}

void AudioSource::Play()
{
    Stop();
    if (!m_clip)
        return;
    m_startTime = Clock::RealTime();
    m_channel = Start(*m_clip, m_volume, m_loops, this);
}

void AudioSource::Stop()
{
    if (HoldsChannel()) {
        Mix_HaltChannel(m_channel);
        channels[m_channel] = {};
    }
    m_startTime.reset();
    m_pauseTime.reset();
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    m_pauseTime = Clock::RealTime();
    if (HoldsChannel())
        Mix_Pause(m_channel);
}

void AudioSource::UnPause()
{
    if (!m_pauseTime)
        return;
    *m_startTime += Clock::RealTime() - *std::exchange(m_pauseTime, std::nullopt);
    if (HoldsChannel())
        Mix_Resume(m_channel);
}

bool AudioSource::IsPlaying() const
{
    return m_startTime && !m_pauseTime && (m_loops || Clock::RealTime() - *m_startTime < m_clip->Length());
}

float AudioSource::GetTime() const
{
    if (!m_pauseTime && !IsPlaying())
        return 0;
    return static_cast<float>(std::fmod(m_pauseTime.value_or(Clock::RealTime()) - *m_startTime, m_clip->Length()));
}

} // namespace Kel
