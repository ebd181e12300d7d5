#pragma once

#include <cstddef>
#include <vector>

namespace Kel::Pack {

constexpr int SAMPLE_RATE = 44100;

/// One channel of sound; full scale is 1.
using Samples = std::vector<float>;

size_t ToSampleCount(double _seconds);
float FromDecibels(float _decibels);

/// Two channels of the same length.
struct Stereo {
    Samples left;
    Samples right;

    size_t Size() const { return left.size(); }
    void Resize(size_t _count);
    /// Mixes another sound in, growing as needed. The pan runs from -1 (left) to 1.
    void Add(const Stereo& _other, size_t _offset, float _gain = 1, float _pan = 0);

    /// How loud the sound is while it sounds: pauses and tails hardly count, and deep bass counts for less.
    float Loudness() const;
    /// Throws for silence.
    void SetLoudness(float _decibels);
    /// Ducks smoothly around every sample that would pass the ceiling. A loop is treated as a ring.
    void Limit(float _ceiling, bool _loops);
    /// Lays whatever rings on after the given length over the start, so that a loop has no seam.
    void WrapAt(size_t _count);
    /// Cuts the inaudible end off and fades into the cut.
    void TrimTail();
};

} // namespace Kel::Pack
