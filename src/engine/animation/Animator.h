#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace Kel {

/// Plays one clip at a time and raises its events. It runs without a window, since damage comes from those events.
/// A figure brings its own; on any other node, class="Animator" moves the nodes that the <clip>s inside name.
/// Hidden, it starts over from its first clip when it is shown again.
class Animator : public Component {
public:
    /// With the event's name and argument. Every event that a frame crosses is raised, in order, at any speed.
    Event<std::string_view, std::string_view> Fired;
    float Speed = 1;

    /// The set has to outlive the animator. Starts the clip of that name, if there is one.
    void SetClips(const ClipSet& _clips, std::string _start);
    const ClipSet& GetClips() const { return *m_clips; }
    bool HasClip(std::string_view _name) const { return FindClip(*m_clips, _name) != nullptr; }

    /// From its start, at once. The events that were left of the cut clip are dropped. Throws for an unknown name.
    void Play(std::string_view _name);
    /// From a share of its length on, without the events up to there.
    void Play(std::string_view _name, float _share);
    /// Stays set until a frame finds a clip that it can start from the current one. Throws for an unknown name.
    void SetTrigger(std::string_view _name);
    void ResetTrigger(std::string_view _name) { std::erase(m_triggers, _name); }
    void ResetTriggers() { m_triggers.clear(); }
    const std::vector<std::string>& GetSetTriggers() const { return m_triggers; }
    /// All that the clips know, each once.
    std::vector<std::string> GetTriggerNames() const;

    /// Moves the clip on by that much, with its events.
    void Advance(float _seconds);
    /// Empty before the first clip.
    std::string_view GetStateName() const
    {
        return m_now.clip ? std::string_view(m_now.clip->name) : std::string_view();
    }

    /// A clip and how far it has come, from 0 to 1.
    struct Moment {
        const Clip* clip = nullptr;
        float share = 0;
    };
    Moment Now() const { return m_now; }
    /// Where the clip before was left, and how much of it still shows.
    Moment Before() const { return m_before; }
    float WeightOfBefore() const;

protected:
    void OnLoad(const Element& _element) override;
    void OnDisable() override;

private:
    /// A node that clips move, as the layout placed it.
    struct Target {
        Ref<Node> node;
        eChannel channel;
        Pose rest;
    };

    void OnUpdate() override;
    void Begin(const Clip* _clip);
    void ConsumeTrigger();
    /// False when a listener has cut the clip.
    bool RaiseCues();
    void BindTargets(const Element& _element);
    void MoveTargets();

    static inline const ClipSet NO_CLIPS;

    const ClipSet* m_clips = &NO_CLIPS;
    std::string m_start;
    std::vector<std::string> m_triggers;
    Moment m_now;
    Moment m_before;
    float m_secondsInClip = 0;
    size_t m_nextCue = 0;
    /// Counts the clips begun, by which a cut is noticed.
    int m_playCount = 0;
    bool m_isUnscaled = false;
    std::map<std::pair<std::string, eChannel>, Target> m_targets;
};

} // namespace Kel
