/*
 * Runs clips against time, for nodes of a layout or for a figure. A layout's clips move nodes
 * through the targets that BindTargets records; for a figure the targets stay empty, and it reads
 * Now, Before and WeightOfBefore instead. A frame first looks for a trigger that can start a clip,
 * then Advance moves the share on, poses the nodes and raises the cues passed. Begin counts the
 * clips begun, which tells RaiseCues when a listener has cut in.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/FigureLibrary.h"
#include "engine/time/Clock.h"

#include <fmt/core.h>

namespace Kel {

KEL_COMPONENT(Animator)

namespace {

const bool IS_CLIP_DATA = RegisterElement("clip", nullptr);

/// Keeps rounding from putting an event, or the end of a clip, a frame late.
constexpr float SHARE_TOLERANCE = 1e-5f;

/// A layout's clips are read once for all its copies.
const ClipSet& GetClipsOf(const Element& _element)
{
    // Keyed by address, so an element has to stay in memory as long as animators are made from it.
    // Map entries don't move when others are added, which keeps the m_clips pointers of earlier
    // animators good.
    static std::map<const Element*, ClipSet> read;
    if (const auto known = read.find(&_element); known != read.end())
        return known->second;
    ClipSet clips = _element.Has("clips") ? FigureLibrary::GetClips(_element.Require("clips")) : ClipSet{};
    ReadClips(_element, clips);
    return read[&_element] = std::move(clips);
}

Pose ReadPose(const Node& _node)
{
    return {{_node.GetPosition().x, _node.GetPosition().y, _node.GetRotation(), 1, _node.GetScale().x,
             _node.GetScale().y, _node.GetAlpha(), _node.IsActiveSelf() ? 1.0f : 0.0f}};
}

/// Without a value the node goes back to rest.
void Apply(Node& _node, eChannel _channel, const Pose& _rest, std::optional<float> _value)
{
    // Position and rotation add to the rest, scales multiply it, while alpha and shown replace it.
    // With a rest x of 100, a value of 12 gives 112 and no value gives 100.
    const float offset = _rest[_channel] + _value.value_or(0);
    const float factor = _value.value_or(1);
    switch (_channel) {
    case eChannel::x:
        return _node.SetPositionX(offset);
    case eChannel::y:
        return _node.SetPositionY(offset);
    case eChannel::rotation:
        return _node.SetRotation(offset);
    case eChannel::scale:
        return _node.SetScale(_rest.Scale() * factor);
    case eChannel::scale_x:
        return _node.SetScale({_rest[_channel] * factor, _node.GetScale().y});
    case eChannel::scale_y:
        return _node.SetScale({_node.GetScale().x, _rest[_channel] * factor});
    case eChannel::alpha:
        return _node.SetAlpha(_value.value_or(_rest[_channel]));
    default:
        return _node.SetActive(_value.value_or(_rest[_channel]) >= 0.5f);
    }
}

} // namespace

void Animator::OnLoad(const Element& _element)
{
    m_isUnscaled = _element.GetBool("unscaled");
    m_clips = &GetClipsOf(_element);
    // Needs m_clips, and has to come before SetClips, whose Begin already moves nodes: the rest
    // poses must be read while the layout's placement is untouched.
    BindTargets(_element);
    if (_element.Has("start") && !HasClip(_element.Require("start")))
        _element.Fail("expected the name of a clip for start");
    SetClips(*m_clips, _element.GetString("start"));
}

void Animator::BindTargets(const Element& _element)
{
    for (const Clip& clip : *m_clips) {
        // Checked at loading, since Advance plays the next clip by name and would throw in the
        // middle of a frame.
        if (!clip.next.empty() && !HasClip(clip.next))
            _element.Fail(fmt::format("expected a clip {} to follow {}", clip.next, clip.name));
        for (const Clip::Track& track : clip.tracks) {
            Node& node = GetNode().Get(track.part);
            m_targets[{track.part, track.channel}] = {&node, track.channel, ReadPose(node)};
        }
    }
}

void Animator::OnDisable()
{
    if (GetNode().IsActiveInHierarchy())
        return;
    ResetTriggers();
    Begin(FindClip(*m_clips, m_start));
}

void Animator::SetClips(const ClipSet& _clips, std::string _start)
{
    m_clips = &_clips;
    m_start = std::move(_start);
    // With no clip to hand on, Begin leaves m_before empty. A pointer into the old set would break
    // Figure::Sample, which finds a clip by its distance from the start of the rig's clips.
    m_now = {};
    ResetTriggers();
    Begin(FindClip(_clips, m_start));
}

void Animator::Play(std::string_view _name)
{
    const Clip* clip = FindClip(*m_clips, _name);
    if (!clip)
        throw std::out_of_range(fmt::format("{} has no clip {}", GetNode().GetPath(), _name));
    Begin(clip);
}

void Animator::Play(std::string_view _name, float _share)
{
    Play(_name);
    m_now.share = _share;
    // With cues at 0.2, 0.5 and 0.8 and a share of 0.5, the next cue becomes index 2.
    while (m_nextCue < m_now.clip->cues.size() && m_now.clip->cues[m_nextCue].time <= _share)
        ++m_nextCue;
}

void Animator::SetTrigger(std::string_view _name)
{
    if (std::none_of(m_clips->begin(), m_clips->end(), [&](const Clip& _clip) { return _clip.trigger == _name; }))
        throw std::out_of_range(fmt::format("{} has no trigger {}", GetNode().GetPath(), _name));
    ResetTrigger(_name);
    m_triggers.emplace_back(_name);
}

std::vector<std::string> Animator::GetTriggerNames() const
{
    std::vector<std::string> names;
    for (const Clip& clip : *m_clips)
        if (std::find(names.begin(), names.end(), clip.trigger) == names.end())
            names.push_back(clip.trigger);
    return names;
}

float Animator::WeightOfBefore() const
{
    // A fade of 0.08 s gives 0.75 after 0.02 s. A fade of 0 fails the comparison, so nothing is
    // divided by it.
    return m_before.clip && m_now.clip && m_secondsInClip < m_now.clip->fade ? 1 - m_secondsInClip / m_now.clip->fade
                                                                             : 0;
}

void Animator::Begin(const Clip* _clip)
{
    m_before = std::exchange(m_now, {_clip, 0});
    m_secondsInClip = 0;
    m_nextCue = 0;
    ++m_playCount;
    if (m_targets.empty())
        return;

    // What the clip before moved and this one does not goes back to where the layout has it.
    for (const Clip::Track& old : m_before.clip ? m_before.clip->tracks : std::vector<Clip::Track>{}) {
        const auto isSame = [&](const Clip::Track& _new) {
            return _new.part == old.part && _new.channel == old.channel;
        };
        const Target& target = m_targets.at({old.part, old.channel});
        if (target.node && (!_clip || std::none_of(_clip->tracks.begin(), _clip->tracks.end(), isSame)))
            Apply(*target.node, target.channel, target.rest, std::nullopt);
    }
    MoveTargets();
}

void Animator::OnUpdate()
{
    ConsumeTrigger();
    Advance((m_isUnscaled ? Clock::STEP : Clock::DeltaTime()) * Speed);
}

void Animator::ConsumeTrigger()
{
    // Oldest trigger first, and one clip per frame at most. A trigger whose clips can't start from
    // the current state stays set and doesn't block a later one.
    for (auto trigger = m_triggers.begin(); trigger != m_triggers.end(); ++trigger) {
        for (const Clip& clip : *m_clips) {
            const bool isAllowed =
                clip.from.empty() || std::count(clip.from.begin(), clip.from.end(), GetStateName()) > 0;
            if (clip.trigger == *trigger && isAllowed) {
                m_triggers.erase(trigger);
                Begin(&clip);
                return;
            }
        }
    }
}

void Animator::Advance(float _seconds)
{
    // Time left over at the end of a clip carries on into what follows. At share 0.8 of a looping
    // 0.5 s clip, 0.35 s is spent as 0.1 to the end and 0.25 after it, which stops at share 0.5.
    while (m_now.clip && _seconds > 0 && m_now.share < 1) {
        const Clip& clip = *m_now.clip;
        const float taken = std::min(_seconds, (1 - m_now.share) * clip.length);
        _seconds -= taken;
        m_secondsInClip += taken;
        m_now.share += taken / clip.length;
        if (m_now.share > 1 - SHARE_TOLERANCE)
            m_now.share = 1;
        MoveTargets();
        // A cut drops the time left, so the new clip stays where the listener put it until the
        // next frame.
        if (!RaiseCues() || m_now.share < 1)
            return;

        if (clip.loops) {
            // Wrapped without Begin: the play count and the fade clock run on, so a loop doesn't
            // fade in again.
            m_now.share = 0;
            m_nextCue = 0;
        } else if (!clip.next.empty()) {
            Play(clip.next);
        }
    }
}

bool Animator::RaiseCues()
{
    const std::vector<Clip::Cue>& cues = m_now.clip->cues;
    const int playCount = m_playCount;
    while (m_nextCue < cues.size() && cues[m_nextCue].time <= m_now.share + SHARE_TOLERANCE) {
        // Stepped before raising, because a listener may call Play, which sets m_nextCue for the
        // new clip.
        const Clip::Cue& cue = cues[m_nextCue++];
        Fired.Raise(cue.name, cue.argument);
        // The count also catches a restart of the same clip. Disabling the component alone doesn't
        // change it, hence the second test.
        if (m_playCount != playCount || !IsActiveAndEnabled())
            return false;
    }
    return true;
}

void Animator::MoveTargets()
{
    if (m_targets.empty() || !m_now.clip)
        return;
    // A copy, because hiding a node can lead to OnDisable and Begin, which replace m_now during
    // the loop.
    const Moment now = m_now;
    for (const Clip::Track& track : now.clip->tracks)
        if (const Target& target = m_targets.at({track.part, track.channel}); target.node)
            Apply(*target.node, track.channel, target.rest, track.curve.At(now.share));
}

} // namespace Kel
