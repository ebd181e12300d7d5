#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace Kel {

/// An Ogg Vorbis file. Its length is known without a sound device; it is decoded only to be heard.
class AudioClip {
public:
    /// Null for a file that is missing or is no Ogg Vorbis.
    static std::shared_ptr<AudioClip> Load(const std::string& _file);

    /// The file's name without folder and extension.
    const std::string& Name() const { return m_name; }
    const std::string& File() const { return m_file; }
    float Length() const { return m_length; }
    /// Decoding all of it at once would hold up a frame.
    bool IsLong() const;

    /// The samples, which last for as long as somebody holds them. Those of short clips stay with the clip.
    std::shared_ptr<Mix_Chunk> Decode() const;

private:
    std::string m_file;
    std::string m_name;
    float m_length = 0;
    mutable std::weak_ptr<Mix_Chunk> m_decoded;
    mutable std::shared_ptr<Mix_Chunk> m_kept;
};

} // namespace Kel
