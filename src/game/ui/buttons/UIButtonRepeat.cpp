#include "game/ui/buttons/UIButtonRepeat.h"

#include "engine/ui/Input.h"

namespace Kel {

KEL_COMPONENT(UIButtonRepeat)

void UIButtonRepeat::SetEnable(bool _isEnabled)
{
    StopAllSequences();
    SetLock(!_isEnabled);
}

void UIButtonRepeat::OnPress(Vec2 _point)
{
    UIButton::OnPress(_point);
    m_isRepeating = false;
    StopAllSequences();
    if (IsEnableRepeat)
        StartSequence(ProcessRepeat());
}

Sequence UIButtonRepeat::ProcessRepeat()
{
    co_await Wait::RealSeconds(DELAY_TIME);
    while (GetNode().IsTouchable() && IsInteractable() && Input::IsPressed()) {
        m_isRepeating = true;
        Clicked.Raise();
        co_await Wait::RealSeconds(REPEAT_TIME);
    }
}

void UIButtonRepeat::OnRelease()
{
    UIButton::OnRelease();
    StopAllSequences();
    if (m_isRepeating)
        OnRepeatFinishCallback.Raise();
}

void UIButtonRepeat::OnTap()
{
    if (m_isRepeating)
        return;
    UIButton::OnTap();
    OnRepeatFinishCallback.Raise();
}

void UIButtonRepeat::OnDisable()
{
    UIButton::OnDisable();
    // A button that is hidden or destroyed while it repeats hears no release: the hold ends here instead.
    if (std::exchange(m_isRepeating, false))
        OnRepeatFinishCallback.Raise();
}

} // namespace Kel
