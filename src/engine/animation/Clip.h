#pragma once

#include "engine/animation/Curve.h"

#include <array>

namespace Kel {

enum class eChannel : uint8_t { x, y, rotation, scale, scale_x, scale_y, alpha, shown, count };

/// What a clip does to one part at one moment: offsets, factors, and the opacity.
struct Pose {
    std::array<float, static_cast<size_t>(eChannel::count)> values{0, 0, 0, 1, 1, 1, 1, 1};

    float& operator[](eChannel _channel) { return values[static_cast<size_t>(_channel)]; }
    float operator[](eChannel _channel) const { return values[static_cast<size_t>(_channel)]; }
    Vec2 Offset() const { return {(*this)[eChannel::x], (*this)[eChannel::y]}; }
    Vec2 Scale() const
    {
        return Vec2{(*this)[eChannel::scale_x], (*this)[eChannel::scale_y]} * (*this)[eChannel::scale];
    }
};

/// One state of an animator: curves for named parts, and events at moments of it.
struct Clip {
    struct Track {
        std::string part;
        eChannel channel;
        Curve curve;
    };

    struct Cue {
        /// A share of the length.
        float time;
        std::string name;
        std::string argument;
    };

    std::string name;
    float length = 1;
    bool loops = false;
    /// The clip that follows by itself; without one the last pose is held.
    std::string next;
    /// Seconds over which a figure blends into this clip.
    float fade = 0;
    /// The trigger that starts the clip, by default its name, and the states in which it does; by default all.
    std::string trigger;
    std::vector<std::string> from;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

using ClipSet = std::vector<Clip>;

/// Adds the <clip> children of an element, each in the place of one with its name. like="other" starts from a copy.
void ReadClips(const Element& _parent, ClipSet& _clips);
/// Null when there is none.
const Clip* FindClip(const ClipSet& _clips, std::string_view _name);

} // namespace Kel
