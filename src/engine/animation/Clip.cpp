/*
 * Turns clip elements into clips and finds them by name. ReadClips goes through the children in
 * order; ReadClip fills one clip, starting from a copy of an earlier one where like asks for it,
 * and passes its keys to ReadKey and its events to ReadCue. A clip ends up with one track per part
 * and channel, and with its cues sorted by time, which lets the animator walk them with a single
 * index.
 */
#include "engine/animation/Clip.h"

#include <fmt/core.h>

namespace Kel {

namespace {

// In the order of eChannel, because the index is cast to a channel.
constexpr std::array CHANNEL_NAMES{"x", "y", "rotation", "scale", "scale-x", "scale-y", "alpha", "shown"};
constexpr float DEFAULT_FADE = 0.08f;

void ReadKey(const Element& _key, Clip& _clip)
{
    if (_key.tag != "key")
        _key.Fail("expected <key>");
    for (const std::string& part : SplitWords(_key.Require("part"))) {
        for (size_t index = 0; index < CHANNEL_NAMES.size(); ++index) {
            if (!_key.Has(CHANNEL_NAMES[index]))
                continue;
            const auto channel = static_cast<eChannel>(index);
            std::erase_if(_clip.tracks,
                          [&](const Clip::Track& _old) { return _old.part == part && _old.channel == channel; });
            _clip.tracks.push_back({part, channel, Curve::Read(_key, CHANNEL_NAMES[index], Pose{}[channel])});
        }
    }
    _key.CheckAllRead();
}

/// "time:Name" or "time:Name=argument"
Clip::Cue ReadCue(const Element& _element, const std::string& _word)
{
    const size_t colon = _word.find(':');
    // In "0.4:Hit=12" the colon is at 3 and the equals sign at 7, which gives Hit and 12. Without
    // an equals sign the end of the word stands in for it, and the argument is empty.
    const size_t equals = std::min(_word.find('='), _word.size());
    const float time = _element.ToFloat(_word.substr(0, colon));
    if (colon >= equals || time < 0 || time > 1)
        _element.Fail(fmt::format("expected an event as time:Name with a time from 0 to 1, not \"{}\"", _word));
    return {time, _word.substr(colon + 1, equals - colon - 1), _word.substr(std::min(equals + 1, _word.size()))};
}

Clip ReadClip(const Element& _element, Clip _clip)
{
    _clip.name = _element.Require("name");
    _clip.length = _element.GetFloat("length", _clip.length);
    _clip.loops = _element.GetBool("loop", _clip.loops);
    _clip.next = _element.GetString("next", _clip.next);
    _clip.fade = _element.GetFloat("fade", _clip.fade);
    // Not taken from the model: a copy with the same trigger would compete with it, and the
    // earlier in the set would win.
    _clip.trigger = _element.GetString("trigger", _clip.name);
    _clip.from = _element.GetWords("from");
    if (_clip.length <= 0)
        _element.Fail("expected a length above 0");

    if (_element.Has("events"))
        _clip.cues.clear();
    for (const std::string& word : _element.GetWords("events"))
        _clip.cues.push_back(ReadCue(_element, word));
    std::stable_sort(_clip.cues.begin(), _clip.cues.end(), [](auto& _a, auto& _b) { return _a.time < _b.time; });
    for (const Element& key : _element.children)
        ReadKey(key, _clip);
    _element.CheckAllRead();
    return _clip;
}

} // namespace

void ReadClips(const Element& _parent, ClipSet& _clips)
{
    for (const Element& element : _parent.children) {
        if (element.tag != "clip")
            continue;
        const Clip* model = FindClip(_clips, element.GetString("like"));
        if (!model && element.Has("like"))
            element.Fail("expected the name of an earlier clip for like");
        const Clip clip = ReadClip(element, model ? *model : Clip{.fade = DEFAULT_FADE});
        // Erased after reading, since model may point at this very clip, and erasing moves the
        // others.
        std::erase_if(_clips, [&](const Clip& _old) { return _old.name == clip.name; });
        _clips.push_back(clip);
    }
}

const Clip* FindClip(const ClipSet& _clips, std::string_view _name)
{
    const auto clip =
        std::find_if(_clips.begin(), _clips.end(), [&](const Clip& _clip) { return _clip.name == _name; });
    return clip == _clips.end() ? nullptr : &*clip;
}

} // namespace Kel
