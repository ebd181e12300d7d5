#pragma once

#include "engine/animation/Animator.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Plays the clips of the animator on its node and reports their end, which a clip marks with the event "OnFinish".
/// "OnEvent=name" reaches the event callback. stop-hides="false" leaves the node shown after a stop.
///
///     <node class="Animator AnimState"><clip name="Warning" length="1.5" events="1:OnFinish">…</clip></node>
class AnimState : public OBJ {
public:
    float Speed = 1;
    bool IsPlaying = false;

    /// From the clip's start. The callback replaces the one before, and runs at most once.
    void Play(std::string_view _name, Action _onFinish = nullptr);
    void Play(std::string_view _name, Vec2 _position, Action _onFinish);
    /// The current clip again.
    void Play(Action _onFinish) { Play(std::string(m_animator->GetStateName()), std::move(_onFinish)); }
    Sequence PlayAsync(std::string _name);
    void Stop();

    void SetTrigger(std::string_view _name);
    /// Also sets the trigger "name_value", if a clip has it.
    void SetInteger(const std::string& _name, int _value);
    int GetInteger(const std::string& _name) { return m_integers[_name]; }

    void SetOnEventCallback(Callback<void(std::string_view)> _onEvent) { m_onEventCallback = std::move(_onEvent); }
    void SetOnFinishCallback(Action _onFinish) { m_onFinishCallback = std::move(_onFinish); }
    void OnEvent(std::string_view _name) { m_onEventCallback(_name); }
    void OnFinish();

private:
    void OnLoad(const Element& _element) override;
    void OnAnimatorEvent(std::string_view _name, std::string_view _argument);
    void EnableAnimator();

    Child<Animator> m_animator{this, "."};
    bool m_isStopHide = true;
    int m_finishCount = 0;
    std::map<std::string, int> m_integers;
    Callback<void(std::string_view)> m_onEventCallback;
    Action m_onFinishCallback;
};

} // namespace Kel
