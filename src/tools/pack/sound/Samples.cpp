/*
 * Mixes, levels, limits and ends sounds by working in place on two channels of equal length.
 * Loudness only measures, and SetLoudness scales by the ratio of its target to that measure.
 * WrapAt closes a loop, while TrimTail ends a sound that plays once.
 */
#include "tools/pack/sound/Samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Kel::Pack {

namespace {

constexpr double LOUDNESS_WINDOW_SECONDS = 0.1;
/// The pole of a high-pass filter at about 100 Hz, below which the ear and small speakers give up.
constexpr float BASS_POLE = 0.986f;
// The gain can fall by 1 within 3 ms, about 132 samples, and rise by 1 within 80 ms, 3528 samples.
constexpr float LIMITER_ATTACK_STEP = 1 / (0.003f * SAMPLE_RATE);
constexpr float LIMITER_RELEASE_STEP = 1 / (0.08f * SAMPLE_RATE);
constexpr float INAUDIBLE = 0.001f;
constexpr double CUT_FADE_SECONDS = 0.02;

} // namespace

size_t ToSampleCount(double _seconds)
{
    return static_cast<size_t>(std::llround(std::max(0.0, _seconds) * SAMPLE_RATE));
}

float FromDecibels(float _decibels)
{
    return std::pow(10.0f, _decibels / 20);
}

void Stereo::Resize(size_t _count)
{
    left.resize(_count);
    right.resize(_count);
}

void Stereo::Add(const Stereo& _other, size_t _offset, float _gain, float _pan)
{
    Resize(std::max(Size(), _offset + _other.Size()));
    // The squares of the two roots add up to 2 at any pan, so a sound keeps its power as it moves:
    // 1 and 1 in the middle, 0 and 1.41 at the far right.
    const float leftGain = _gain * std::sqrt(1 - _pan);
    const float rightGain = _gain * std::sqrt(1 + _pan);
    for (size_t i = 0; i < _other.Size(); ++i) {
        left[_offset + i] += _other.left[i] * leftGain;
        right[_offset + i] += _other.right[i] * rightGain;
    }
}

float Stereo::Loudness() const
{
    const size_t window = ToSampleCount(LOUDNESS_WINDOW_SECONDS);
    std::vector<double> powers(Size() / window + 1);
    for (const Samples* channel : {&left, &right}) {
        float previous = 0;
        float heard = 0;
        for (size_t i = 0; i < Size(); ++i) {
            heard = BASS_POLE * (heard + (*channel)[i] - previous) + 1e-12f;
            previous = (*channel)[i];
            powers[i / window] += heard * heard / (2.0 * static_cast<double>(window));
        }
    }

    // Each window is weighted by its own power.
    double sum = 0;
    double weights = 0;
    for (const double power : powers) {
        sum += power * power;
        weights += power;
    }
    // With half the windows at power 0.04 and half silent, the quotient is still 0.04 and the
    // result 0.2, as without the pause; a plain mean would give 0.14.
    return weights > 0 ? static_cast<float>(std::sqrt(sum / weights)) : 0;
}

void Stereo::SetLoudness(float _decibels)
{
    const float loudness = Loudness();
    // Written as a negation so that a loudness that is not a number fails too.
    if (!(loudness > 1e-5f))
        throw std::runtime_error("it is silent");
    const float gain = FromDecibels(_decibels) / loudness;
    for (Samples* channel : {&left, &right})
        for (float& sample : *channel)
            sample *= gain;
}

void Stereo::Limit(float _ceiling, bool _loops)
{
    const size_t count = Size();
    Samples gains(count);
    for (size_t i = 0; i < count; ++i)
        gains[i] = _ceiling / std::max({_ceiling, std::abs(left[i]), std::abs(right[i])});

    // Two rounds carry a dip near one end of a loop across the seam. The forward pass slows the
    // recovery, and the backward pass starts the dip ahead of the peak. Both only lower gains, so
    // the ceiling still holds.
    const size_t steps = _loops ? 2 * count : count;
    for (size_t i = 1; i < steps; ++i)
        gains[i % count] = std::min(gains[i % count], gains[(i - 1) % count] + LIMITER_RELEASE_STEP);
    for (size_t i = steps; i-- > 1;)
        gains[(i - 1) % count] = std::min(gains[(i - 1) % count], gains[i % count] + LIMITER_ATTACK_STEP);

    for (size_t i = 0; i < count; ++i) {
        left[i] *= gains[i];
        right[i] *= gains[i];
    }
}

void Stereo::WrapAt(size_t _count)
{
    // The modulo folds a tail that is longer than the loop over it several times.
    for (Samples* channel : {&left, &right})
        for (size_t i = _count; i < channel->size(); ++i)
            (*channel)[i % _count] += (*channel)[i];
    Resize(_count);
}

void Stereo::TrimTail()
{
    size_t count = Size();
    while (count > 0 && std::max(std::abs(left[count - 1]), std::abs(right[count - 1])) < INAUDIBLE)
        --count;
    Resize(count);

    // At most 882 samples; a shorter sound fades over its whole length. The last sample becomes 0.
    const size_t fade = std::min(count, ToSampleCount(CUT_FADE_SECONDS));
    for (Samples* channel : {&left, &right})
        for (size_t i = 0; i < fade; ++i)
            (*channel)[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace Kel::Pack
