/*
 * Produces random numbers from a 64-bit state that each draw advances, and keeps the one shared
 * stream behind Random.
 */
#include "engine/core/Random.h"

#include <random>

namespace Kel {

uint64_t RandomStream::Next()
{
    // SplitMix64.
    uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int _min, int _max)
{
    if (_max <= _min)
        return _min;
    // Widened to 64 bits first, since the distance between two ints can overflow an int. Range(2,
    // 5) has a count of 3, so the remainder 0 to 2 gives 2 to 4.
    const auto count = static_cast<uint64_t>(int64_t{_max} - _min);
    return static_cast<int>(_min + static_cast<int64_t>(Next() % count));
}

float RandomStream::Range(float _min, float _max)
{
    constexpr int BITS = 24;
    // A float holds 24 bits exactly, and dividing by the largest such value lets the share reach
    // 1.
    const float share = static_cast<float>(Next() >> (64 - BITS)) / ((1 << BITS) - 1);
    return _min + (_max - _min) * share;
}

void Random::Seed(uint64_t _seed)
{
    Stream() = RandomStream(_seed);
}

RandomStream& Random::Stream()
{
    static RandomStream stream(uint64_t{std::random_device{}()} << 32 | std::random_device{}());
    return stream;
}

} // namespace Kel
