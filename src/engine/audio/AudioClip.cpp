/*
 * Loads an Ogg Vorbis clip by its length alone, found by scanning the bytes, and leaves decoding
 * to SDL_mixer until Decode is called. Users of a clip share one decoded chunk through a weak
 * pointer, and a short clip also holds on to it itself.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL_mixer.h>

namespace Kel {

namespace {

constexpr float LONGEST_KEPT_SECONDS = 8;

/// The sample count on the last page over the rate in the first header; 0 for anything that is not Ogg Vorbis.
float ReadLength(std::string_view _bytes)
{
    constexpr size_t RATE_OFFSET = 12;
    constexpr size_t POSITION_OFFSET = 6;
    const size_t header = _bytes.find("\x01vorbis");
    const size_t lastPage = _bytes.rfind("OggS");
    uint32_t rate = 0;
    int64_t samples = 0;
    // Both fields must lie wholly within the bytes before they are copied, as a file may be cut
    // off. memcpy is used because they need not be aligned.
    if (header == std::string_view::npos || lastPage == std::string_view::npos ||
        header + RATE_OFFSET + sizeof rate > _bytes.size() ||
        lastPage + POSITION_OFFSET + sizeof samples > _bytes.size())
        return 0;
    std::memcpy(&rate, _bytes.data() + header + RATE_OFFSET, sizeof rate);
    std::memcpy(&samples, _bytes.data() + lastPage + POSITION_OFFSET, sizeof samples);
    // 88200 samples at a rate of 44100 give 2 seconds.
    return rate > 0 ? static_cast<float>(samples) / static_cast<float>(rate) : 0;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& _file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(_file, std::ios::binary).rdbuf();

    auto clip = std::make_shared<AudioClip>();
    clip->m_file = _file;
    clip->m_name = std::filesystem::path(_file).stem();
    clip->m_length = ReadLength(bytes.view());
    // A clip that exists thus has a positive length, which AudioSource relies on when it takes the
    // time modulo the length.
    return clip->m_length > 0 ? clip : nullptr;
}

bool AudioClip::IsLong() const
{
    return m_length > LONGEST_KEPT_SECONDS;
}

std::shared_ptr<Mix_Chunk> AudioClip::Decode() const
{
    if (std::shared_ptr<Mix_Chunk> decoded = m_decoded.lock())
        return decoded;
    const std::shared_ptr<Mix_Chunk> decoded(Mix_LoadWAV(m_file.c_str()), &Mix_FreeChunk);
    m_decoded = decoded;
    if (!IsLong())
        m_kept = decoded;
    return decoded;
}

} // namespace Kel
