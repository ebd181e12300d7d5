/*
 * Plays clips through SDL_mixer, on a set of mixed channels and one music stream, while each
 * source keeps its own time by the clock. Start picks a channel and enters the source in the
 * channels table. A source remembers only an index, and asks HoldsChannel before it touches the
 * device, because the channel may have passed to another sound since. Without a device the table
 * is empty and Start returns -1, but the times run on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Kel {

namespace {

constexpr int CHANNEL_COUNT = 48;
/// The one channel more, which decodes its file as it plays.
constexpr int STREAM = CHANNEL_COUNT;
constexpr int SAMPLE_RATE = 44100;
// At 44100 samples a second this is about 23 ms of sound per buffer.
constexpr int BUFFER_SAMPLES = 1024;

// The entry keeps the samples or the stream alive while the device reads them. It remains after
// the sound has ended, until the channel is halted or used again.
struct Channel {
    std::shared_ptr<Mix_Chunk> samples;
    const AudioSource* source = nullptr;
    std::shared_ptr<Mix_Music> stream;
};

/// Empty without a device.
std::vector<Channel> channels;

void SetChannelVolume(int _channel, float _volume)
{
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
    const int volume = static_cast<int>(std::lround(std::clamp(_volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    _channel == STREAM ? Mix_VolumeMusic(volume) : Mix_Volume(_channel, volume);
}

void PauseChannel(int _channel)
{
    _channel == STREAM ? Mix_PauseMusic() : Mix_Pause(_channel);
}

void ResumeChannel(int _channel)
{
    _channel == STREAM ? Mix_ResumeMusic() : Mix_Resume(_channel);
}

void HaltChannel(int _channel)
{
    // The device stops first, and only then does the entry release what it was playing.
    _channel == STREAM ? Mix_HaltMusic() : Mix_HaltChannel(_channel);
    channels[_channel] = {};
}

/// The channel that plays the clip, or -1 when none is free.
int Start(const AudioClip& _clip, float _volume, bool _loops, const AudioSource* _source)
{
    if (channels.empty())
        return -1;
    // There is one stream, and paused music still counts as playing. A long clip that finds it
    // taken falls through to a mixed channel and is decoded whole.
    if (_clip.IsLong() && !Mix_PlayingMusic()) {
        channels[STREAM] = {nullptr, _source, {Mix_LoadMUS(_clip.File().c_str()), &Mix_FreeMusic}};
        SetChannelVolume(STREAM, _volume);
        // Mix_PlayMusic returns 0 for success, unlike Mix_PlayChannel below, which returns the
        // channel. For both, -1 loops means without end.
        return Mix_PlayMusic(channels[STREAM].stream.get(), _loops ? -1 : 0) == 0 ? STREAM : -1;
    }

    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0)
        return -1;
    channels[channel] = {_clip.Decode(), _source};
    SetChannelVolume(channel, _volume);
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
    // With all 48 channels allocated the table has 49 entries, and the last, index 48, is the
    // stream.
    channels.resize(Mix_AllocateChannels(CHANNEL_COUNT) + 1);
    return true;
}

void Audio::Close()
{
    if (channels.empty())
        return;
    // The entries go before the mixer is closed, since releasing them can call its free functions.
    // Sources then find the table empty and leave the device alone.
    channels.clear();
    Mix_CloseAudio();
}

void Audio::SetSuspended(bool _isSuspended)
{
    // When sound returns, one-shots and sources still playing resume. A source that was paused by
    // its owner stays paused, and one whose time ran out meanwhile is halted.
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
        if (_isSuspended)
            PauseChannel(channel);
        else if (!channels[channel].source || channels[channel].source->IsPlaying())
            ResumeChannel(channel);
        else if (channels[channel].source->GetTime() == 0)
            HaltChannel(channel);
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
        SetChannelVolume(m_channel, _volume);
}

void AudioSource::Play()
{
    Stop();
    if (!m_clip)
        return;
    // The time starts even if no channel is found, so IsPlaying and GetTime answer the same for an
    // unheard sound.
    m_startTime = Clock::RealTime();
    m_channel = Start(*m_clip, m_volume, m_loops, this);
}

void AudioSource::Stop()
{
    if (HoldsChannel())
        HaltChannel(m_channel);
    m_startTime.reset();
    m_pauseTime.reset();
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    m_pauseTime = Clock::RealTime();
    if (HoldsChannel())
        PauseChannel(m_channel);
}

void AudioSource::UnPause()
{
    // The start moves on by the length of the pause: started at 10, paused at 14 and resumed at
    // 20, it becomes 16, and the position is still 4. A pause time exists only along with a start
    // time.
    if (!m_pauseTime)
        return;
    *m_startTime += Clock::RealTime() - *std::exchange(m_pauseTime, std::nullopt);
    if (HoldsChannel())
        ResumeChannel(m_channel);
}

bool AudioSource::IsPlaying() const
{
    // A start time implies a clip, as Play returns early without one and SetClip stops before it
    // swaps.
    return m_startTime && !m_pauseTime && (m_loops || Clock::RealTime() - *m_startTime < m_clip->Length());
}

float AudioSource::GetTime() const
{
    if (!m_pauseTime && !IsPlaying())
        return 0;
    // For a looping clip of 5 seconds, 12 seconds after the start gives 2.
    return static_cast<float>(std::fmod(m_pauseTime.value_or(Clock::RealTime()) - *m_startTime, m_clip->Length()));
}

} // namespace Kel
