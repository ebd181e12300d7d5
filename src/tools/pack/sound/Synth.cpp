/*
 * Renders one layer of an effect by filling a buffer with oscillators or noise and sending it
 * through a fixed chain of stages. Each stage changes the buffer in place: two swept filters, the
 * resonances, the loudness curve and the overdrive. Frequencies that move are held in a Glide,
 * which is read by progress through the buffer, from 0 to just below 1.
 */
#include "tools/pack/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Kel::Pack {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float HIGHEST_HZ = 18000;

// The order must match the list of choices in FillWithTone, whose index is cast to this type.
enum class eWave { sine, triangle, saw, square };

/// Frequencies that are passed through at an even pace, each step an even change of pitch.
class Glide {
public:
    Glide(const Element& _layer, std::string_view _name, float _ratio) : m_points(_layer.GetFloats(_name))
    {
        for (float& hz : m_points) {
            // At divides by these values and raises their ratio to a power, so zero and negative
            // ones cannot be allowed.
            if (hz <= 0)
                _layer.Fail("expected frequencies above 0 in " + std::string(_name));
            hz = std::min(hz * _ratio, HIGHEST_HZ);
        }
    }

    explicit operator bool() const { return !m_points.empty(); }

    // Interpolates by ratio, not by difference: between 200 and 800 Hz, a progress of 0.5 gives
    // 200 * 4^0.5 = 400 Hz, an octave from either end. A single point stays constant. Must not be
    // called on an empty glide.
    float At(float _progress) const
    {
        const float position = _progress * static_cast<float>(m_points.size() - 1);
        const size_t from = static_cast<size_t>(position);
        const size_t to = std::min(from + 1, m_points.size() - 1);
        return m_points[from] * std::pow(m_points[to] / m_points[from], position - static_cast<float>(from));
    }

private:
    std::vector<float> m_points;
};

/// A state-variable filter, which stays stable while its frequency moves.
struct Filter {
    float low = 0;
    float band = 0;
    float lowState = 0;
    float bandState = 0;

    // The two states carry the signal's past, so samples must be fed in order and each signal
    // needs its own filter. The frequency must stay below half the sample rate, where the tangent
    // grows without bound. At its centre, the band output is _q times as strong as the input.
    void Feed(float _sample, float _hz, float _q)
    {
        const float g = std::tan(PI * _hz / SAMPLE_RATE);
        band = (bandState + g * (_sample - lowState)) / (1 + g * (g + 1 / _q));
        low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
    }
};

float Progress(size_t _index, const Samples& _samples)
{
    return static_cast<float>(_index) / static_cast<float>(_samples.size());
}

/// Rounds the jump of a saw off over one sample, which keeps high notes from aliasing.
float Saw(float _phase, float _step)
{
    const float naive = 2 * _phase - 1;
    // Both corrections meet at 0 where the phase wraps: -1 + 1 just after the jump and 1 - 1 just
    // before it.
    if (_phase < _step)
        return naive + (1 - _phase / _step) * (1 - _phase / _step);
    if (_phase > 1 - _step)
        return naive - (1 + (_phase - 1) / _step) * (1 + (_phase - 1) / _step);
    return naive;
}

float Oscillate(eWave _wave, float _phase, float _step)
{
    switch (_wave) {
    case eWave::triangle:
        return 1 - 4 * std::abs(_phase - 0.5f);
    case eWave::saw:
        return Saw(_phase, _step);
    case eWave::square:
        // Two saws half a cycle apart differ by a constant: at phase 0.25 this is -0.5 - 0.5 = -1,
        // at 0.75 it is 1. Both jumps inherit the rounding of the saw.
        return Saw(_phase, _step) - Saw(std::fmod(_phase + 0.5f, 1.0f), _step);
    default:
        return std::sin(2 * PI * _phase);
    }
}

void FillWithTone(Samples& _samples, const Element& _layer, float _ratio)
{
    // Refuses a tone without a frequency before the glide is read.
    _layer.Require("hz");
    const Glide pitch(_layer, "hz", _ratio);
    const auto wave = static_cast<eWave>(_layer.GetChoice("wave", {"sine", "triangle", "saw", "square"}));
    std::vector<float> partials = _layer.GetFloats("partials");
    // The fundamental is partial 1, which plays at full strength and does not fade here.
    partials.insert(partials.begin(), 1);

    // Partial 4, for example, starts at 1/2 and has fallen by a factor of almost e^3 at the end.
    // While a partial is too high it adds nothing, but its phase runs on.
    for (const float partial : partials) {
        float phase = 0;
        for (size_t i = 0; i < _samples.size(); ++i) {
            const float progress = Progress(i, _samples);
            const float step = pitch.At(progress) * partial / SAMPLE_RATE;
            // Adding up steps keeps the wave continuous while the pitch glides.
            phase = std::fmod(phase + step, 1.0f);

            // As in struck metal, the higher a partial, the weaker it starts and the sooner it dies.
            if (step < HIGHEST_HZ / SAMPLE_RATE)
                _samples[i] += Oscillate(wave, phase, step) * std::exp((1 - partial) * progress) / std::sqrt(partial);
        }
    }
}

void FillWithNoise(Samples& _samples, const Element& _layer, unsigned _seed)
{
    std::mt19937 random(_seed);
    // Scaled by hand because the standard fixes the sequence of mt19937, but not the results of
    // its distributions.
    const auto next = [&] { return static_cast<float>(random()) / static_cast<float>(std::mt19937::max()); };
    // The average number of clicks per second, as a chance per sample. The default gives 1, so
    // every sample is noise.
    const float density = _layer.GetFloat("crackle", SAMPLE_RATE) / SAMPLE_RATE;
    for (float& sample : _samples)
        sample = next() <= density ? 2 * next() - 1 : 0;
}

// An empty glide ends the loop at once and leaves the samples as they are.
void Sweep(Samples& _samples, const Glide& _frequency, float _q, float Filter::*_output)
{
    Filter filter;
    for (size_t i = 0; _frequency && i < _samples.size(); ++i) {
        filter.Feed(_samples[i], _frequency.At(Progress(i, _samples)), _q);
        _samples[i] = filter.*_output;
    }
}

/// The resonances of a throat or a hollow body.
void Resonate(Samples& _samples, const std::vector<float>& _formants)
{
    constexpr float FORMANT_Q = 7;
    if (_formants.empty())
        return;
    // The filters work side by side on the same input. Their outputs count 1, 1/2, 1/3 and so on,
    // so the order of the formants matters.
    std::vector<Filter> filters(_formants.size());
    for (float& sample : _samples) {
        float sum = 0;
        for (size_t i = 0; i < filters.size(); ++i) {
            filters[i].Feed(sample, _formants[i], FORMANT_Q);
            sum += filters[i].band / static_cast<float>(i + 1);
        }
        sample = sum;
    }
}

void Shape(Samples& _samples, const Element& _layer)
{
    // At least one sample, since the curve divides by it.
    const float attack = std::max(1.0f, _layer.GetFloat("attack", 0.002f) * SAMPLE_RATE);
    const float decay = _layer.GetFloat("decay", 3);
    const float flutter = _layer.GetFloat("flutter");
    const float length = static_cast<float>(_samples.size());
    if (attack >= length)
        _layer.Fail("expected a length that is longer than the attack");

    // Halfway through the attack the gain is 0.25. Halfway through the rest, with a decay of 3, it
    // is 0.125.
    for (size_t i = 0; i < _samples.size(); ++i) {
        const float time = static_cast<float>(i);
        _samples[i] *=
            time < attack ? std::pow(time / attack, 2.0f) : std::pow((length - time) / (length - attack), decay);
        // Swings between 0.2 and 1; a flutter of 0 gives a steady 1.
        _samples[i] *= 0.6f + 0.4f * std::cos(2 * PI * flutter * time / SAMPLE_RATE);
    }
}

void Overdrive(Samples& _samples, float _drive)
{
    // Shape has already refused an empty buffer, so both iterators point at a sample.
    const auto [lowest, highest] = std::minmax_element(_samples.begin(), _samples.end());
    const float peak = std::max(-*lowest, *highest);
    if (_drive <= 0 || peak <= 0)
        return;
    // Dividing by the peak makes the effect independent of the loudness so far: with a drive of 2,
    // the loudest sample becomes tanh(2), about 0.96.
    for (float& sample : _samples)
        sample = std::tanh(sample * _drive / peak);
}

} // namespace

Samples Synthesise(const Element& _layer, float _semitones, unsigned _seed)
{
    // Twelve semitones double the frequency. The ratio also moves the filter sweeps, but not the
    // formants, which stay put as a body does when its pitch changes.
    const float ratio = std::exp2(_semitones / 12);
    Samples samples(ToSampleCount(_layer.ToFloat(_layer.Require("length"))));
    if (_layer.tag == "tone")
        FillWithTone(samples, _layer, ratio);
    else
        FillWithNoise(samples, _layer, _seed);

    const float q = _layer.GetFloat("q", 1);
    Sweep(samples, Glide(_layer, "band", ratio), q, &Filter::band);
    Sweep(samples, Glide(_layer, "low", ratio), q, &Filter::low);
    Resonate(samples, _layer.GetFloats("formants"));
    // Comes before the overdrive, which thus bends the loudness curve as well and lifts quiet
    // parts against loud ones.
    Shape(samples, _layer);
    Overdrive(samples, _layer.GetFloat("drive"));
    return samples;
}

} // namespace Kel::Pack
