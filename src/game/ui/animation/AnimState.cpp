/*
 * Wraps the animator of its node: Play, SetTrigger and SetInteger switch it on with the current
 * Speed, and Stop switches it off. The end of a clip arrives as an event through OnAnimatorEvent,
 * and OnFinish then counts it, stops, and runs the callback.
 */
#include "game/ui/animation/AnimState.h"

namespace Kel {

KEL_COMPONENT(AnimState)

void AnimState::OnLoad(const Element& _element)
{
    m_isStopHide = _element.GetBool("stop-hides", true);
    m_animator->Fired.Add({this, &AnimState::OnAnimatorEvent});
}

void AnimState::OnAnimatorEvent(std::string_view _name, std::string_view _argument)
{
    if (_name == "OnFinish")
        OnFinish();
    else if (_name == "OnEvent")
        OnEvent(_argument);
}

void AnimState::EnableAnimator()
{
    m_animator->SetEnabled(true);
    m_animator->Speed = Speed;
}

void AnimState::Play(std::string_view _name, Action _onFinish)
{
    IsPlaying = true;
    m_onFinishCallback = std::move(_onFinish);
    EnableAnimator();
    m_animator->Play(_name);
}

void AnimState::Play(std::string_view _name, Vec2 _position, Action _onFinish)
{
    GetNode().SetWorldPosition(_position);
    Play(_name, std::move(_onFinish));
}

Sequence AnimState::PlayAsync(std::string _name)
{
    // Taken before Play, so that an early finish still counts. Stop alone does not move the
    // counter.
    const int finishCount = m_finishCount;
    Play(_name);
    co_await Wait::Until([&] { return m_finishCount != finishCount; });
}

void AnimState::Stop()
{
    CancelInvoke();
    StopAllSequences();
    IsPlaying = false;
    // Hidden first, so that the animator starts over when it is shown again.
    SetActive(!m_isStopHide);
    m_animator->SetEnabled(false);
}

void AnimState::SetTrigger(std::string_view _name)
{
    EnableAnimator();
    m_animator->SetTrigger(_name);
}

void AnimState::SetInteger(const std::string& _name, int _value)
{
    EnableAnimator();
    m_integers[_name] = _value;
    // Setting "Mood" to 2 fires the trigger "Mood_2" if such a clip exists; otherwise the value is
    // just stored.
    if (const std::string trigger = _name + "_" + std::to_string(_value); m_animator->HasClip(trigger))
        m_animator->SetTrigger(trigger);
}

void AnimState::OnFinish()
{
    ++m_finishCount;
    // Stops before the callback runs, or a clip started by the callback would be stopped at once.
    Stop();
    // Taken out first: the callback may play the next clip, with a callback of its own.
    std::exchange(m_onFinishCallback, nullptr)();
}

} // namespace Kel
