/*
 * Reads a curve from an attribute and evaluates it. Read yields either a list of keys or a base
 * with an optional wave, and At tells them apart by whether there are keys. Key times rise
 * strictly, which At needs both to find the stretch around a share and to divide by its width.
 */
#include "engine/animation/Curve.h"

#include <fmt/core.h>

namespace Kel {

namespace {

constexpr std::string_view EASINGS = "liobs";

float Ease(char _easing, float _t)
{
    const float rest = 1 - _t;
    switch (_easing) {
    case 'l':
        return _t;
    case 'i':
        return _t * _t;
    case 'o':
        return 1 - rest * rest * rest;
    case 'b':
        // Starts at 0 and ends at 1 but overshoots on the way: at _t 0.8 it gives about 1.05.
        return 1 + rest * rest * (1.7f - 2.7f * rest);
    case 's':
        // Holds the value of the key before until this key's own time comes.
        return 0;
    default:
        return _t * _t * (3 - 2 * _t);
    }
}

/// Cuts the mark and what follows it off the text, and reads that as a number.
float TakeSuffix(const Element& _element, std::string_view& _text, char _mark, float _default)
{
    const size_t at = _text.find(_mark);
    return at == std::string_view::npos ? _default
                                        : _element.ToFloat(std::exchange(_text, _text.substr(0, at)).substr(at + 1));
}

} // namespace

Curve Curve::Read(const Element& _element, std::string_view _attribute, float _default)
{
    Curve curve(_default);
    const std::vector<std::string> words = _element.GetWords(_attribute);
    for (std::string_view word : words) {
        const size_t colon = word.find(':');
        if (colon == std::string_view::npos && words.size() == 1) {
            // From the back, as a cut takes along what follows the mark: "5~2*3@.25" gives delay
            // 0.25, cycles 3, reach 2 and base 5.
            curve.m_delay = TakeSuffix(_element, word, '@', 0);
            curve.m_cycles = TakeSuffix(_element, word, '*', 1);
            curve.m_reach = TakeSuffix(_element, word, '~', 0);
            curve.m_base = word.empty() ? _default : _element.ToFloat(word);
            return curve;
        }

        const char easing = EASINGS.find(word.back()) != std::string_view::npos ? word.back() : 0;
        const float time = _element.ToFloat(word.substr(0, colon));
        if (colon == std::string_view::npos || time > 1 || (!curve.m_keys.empty() && time <= curve.m_keys.back().time))
            _element.Fail(fmt::format("expected keys of time:value in {}, with times rising to 1 at most", _attribute));
        word.remove_suffix(easing ? 1 : 0);
        curve.m_keys.push_back({time, _element.ToFloat(word.substr(colon + 1)), easing});
    }
    return curve;
}

float Curve::At(float _share) const
{
    // The delay counts in cycles, not in shares: "5~2*3@.25" starts at its lowest, 3.
    if (m_keys.empty())
        return m_reach == 0 ? m_base : m_base + m_reach * std::sin((_share * m_cycles - m_delay) * 2 * PI);

    const auto next = std::find_if(m_keys.begin(), m_keys.end(), [&](const Key& _key) { return _key.time > _share; });
    // Before the first key and from the last one on, the nearest value is held.
    if (next == m_keys.begin() || next == m_keys.end())
        return (next == m_keys.end() ? m_keys.back() : m_keys.front()).value;
    const Key& last = next[-1];
    return last.value +
           (next->value - last.value) * Ease(next->easing, (_share - last.time) / (next->time - last.time));
}

} // namespace Kel
