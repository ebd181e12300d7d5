#pragma once

#include <cstdint>

namespace Kel {

/// A stream of random numbers that gives the same values for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t _seed = 0) : m_state(_seed) {}

    uint64_t Next();
    /// From _min up to but not including _max; _min when the range is empty.
    int Range(int _min, int _max);
    /// From _min to _max, both included.
    float Range(float _min, float _max);

private:
    uint64_t m_state;
};

/// The game's one source of chance. What is only for show has a RandomStream of its own, so that it cannot change a
/// run.
class Random {
public:
    static void Seed(uint64_t _seed);

    /// From _min up to but not including _max; _min when the range is empty.
    static int Range(int _min, int _max) { return Stream().Range(_min, _max); }
    /// From _min to _max, both included.
    static float Range(float _min, float _max) { return Stream().Range(_min, _max); }
    /// From 0 to 1.
    static float Value() { return Range(0.0f, 1.0f); }

    static RandomStream& Stream();
};

} // namespace Kel
