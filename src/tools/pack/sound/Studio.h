#pragma once

#include "tools/pack/Files.h"
#include "tools/pack/sound/Samples.h"

namespace Kel::Pack {

/// The outside programs that play, reverberate and encode sound, with a scratch folder that lasts as long as the
/// object. Each call throws with the program's own complaint.
class Studio {
public:
    explicit Studio(const fs::path& _scratch);
    Studio(const Studio&) = delete;
    ~Studio();

    /// Plays an ABC tune on sampled instruments, dry.
    Stereo Perform(const std::string& _abc) const;
    /// Adds a room, from 0 (a cupboard) to 100 (a cathedral), and its tail.
    Stereo Reverberate(Stereo _sound, int _room) const;
    /// The bytes of an Ogg Vorbis file.
    std::string Encode(const Stereo& _sound) const;

private:
    /// What the program printed.
    std::string Run(std::vector<std::string> _command) const;
    void RunSox(const Stereo& _input, const std::vector<std::string>& _arguments) const;

    fs::path m_scratch;
};

} // namespace Kel::Pack
