/*
 * Builds one sound from its tree of layers. Each source is rendered, brought to the same quiet
 * loudness and added at its own time, level and pan; a group mixes its children in the same way. A
 * Score exists only for music and supplies the parts and the length of the loop. Reverberation,
 * wrapping, final loudness and limiting then work on the finished mix, in that order.
 */
#include "tools/pack/sound/Mixdown.h"

#include "tools/pack/sound/Score.h"
#include "tools/pack/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Kel::Pack {

namespace {

constexpr float EFFECT_LOUDNESS = -20;
constexpr float MUSIC_LOUDNESS = -23;
/// Quiet enough that no sum of layers clips on its way through the reverberation.
constexpr float WORKING_LOUDNESS = -36;
/// Leaves room for the encoder's overshoot, and for several sounds at once.
constexpr float CEILING = 0.6f;

/// Gives a fault of the studio or of the samples the place in the source that caused it.
template <class Work>
auto Blaming(const Element& _element, Work _work)
{
    try {
        return _work();
    } catch (const std::runtime_error& error) {
        _element.Fail(error.what());
    }
}

class Mixer {
public:
    Mixer(const Element& _sound, const Studio& _studio, const Score* _score) : m_studio(_studio), m_score(_score)
    {
        // The seed follows from the name, "ab" giving 97 * 31 + 98 = 3105, so a sound starts from
        // the same seed on each run. Render counts it up for each tone or noise, so a layer put in
        // front shifts the seeds of those behind it.
        for (const char letter : _sound.Require("name"))
            m_seed = m_seed * 31 + static_cast<unsigned char>(letter);
    }

    Stereo MixChildren(const Element& _parent, float _semitones)
    {
        Stereo mix;
        for (const Element& layer : _parent.children) {
            if (layer.tag == "section" && m_score)
                continue;
            AddLayer(mix, layer, _semitones + layer.GetFloat("pitch"));
            layer.CheckAllRead();
        }
        return mix;
    }

private:
    void AddLayer(Stereo& _mix, const Element& _layer, float _semitones)
    {
        // Stereo::Add takes the square roots of 1 - pan and 1 + pan, one of which is not a number
        // beyond this range.
        const float pan = std::clamp(_layer.GetFloat("pan"), -1.0f, 1.0f);
        // Each turn is rendered afresh, as its pitch and seed may change. With "at" 1 and "every"
        // 0.5, the third turn starts at second 2.
        for (int turn = 0; turn < _layer.GetInt("repeat", 1); ++turn) {
            const auto grown = [&](const char* _first, const char* _step) {
                return _layer.GetFloat(_first) + static_cast<float>(turn) * _layer.GetFloat(_step);
            };
            const Stereo take = Render(_layer, _semitones + static_cast<float>(turn) * _layer.GetFloat("rise"));
            _mix.Add(take, ToSampleCount(grown("at", "every")), FromDecibels(grown("level", "swell")), pan);
        }
    }

    /// Every source comes out equally loud, so that a level means the same on a flute, a drum and a noise.
    Stereo Render(const Element& _layer, float _semitones)
    {
        // Not brought to the working loudness again: the sources inside already are, and the
        // group's level then moves them together.
        if (_layer.tag == "group")
            return MixChildren(_layer, _semitones);

        Stereo take;
        if (_layer.tag == "tone" || _layer.tag == "noise") {
            take.left = take.right = Synthesise(_layer, _semitones, ++m_seed);
        } else {
            const std::string abc = WriteTune(_layer, static_cast<int>(std::lround(_semitones)));
            take = Blaming(_layer, [&] { return m_studio.Perform(abc); });
        }
        Blaming(_layer, [&] { take.SetLoudness(WORKING_LOUDNESS); });
        return take;
    }

    std::string WriteTune(const Element& _layer, int _semitones) const
    {
        if (_layer.tag == "notes")
            return WriteNotes(_layer, _semitones);
        if (!m_score || (_layer.tag != "melody" && _layer.tag != "harmony" && _layer.tag != "beat"))
            _layer.Fail("expected tone, noise, notes, group or use, or in music also melody, harmony or beat");
        return m_score->WritePart(_layer);
    }

    const Studio& m_studio;
    const Score* m_score;
    unsigned m_seed = 0;
};

} // namespace

Stereo MixDown(const Element& _sound, const Studio& _studio)
{
    std::optional<Score> score;
    if (_sound.tag == "music")
        score.emplace(_sound);
    const int room = _sound.GetInt("room");
    const float loudness = (score ? MUSIC_LOUDNESS : EFFECT_LOUDNESS) + _sound.GetFloat("level");
    Stereo mix = Mixer(_sound, _studio, score ? &*score : nullptr).MixChildren(_sound, _sound.GetFloat("pitch"));
    _sound.CheckAllRead();

    // Reverberation comes before WrapAt, so that its tail is laid over the start of the loop too.
    // Loudness is set after that, because what is laid over changes it.
    Blaming(_sound, [&] {
        if (room > 0)
            mix = _studio.Reverberate(std::move(mix), room);
        if (score)
            mix.WrapAt(ToSampleCount(score->Seconds()));
        mix.SetLoudness(loudness);
    });
    // Limiting follows SetLoudness, which can raise peaks past the ceiling. Only effects are
    // trimmed, since music must keep its exact length to loop.
    mix.Limit(CEILING, score.has_value());
    if (!score)
        mix.TrimTail();
    return mix;
}

} // namespace Kel::Pack
