#include "game/ui/buttons/UIButtonRepeat.h"

#include "engine/scene/Scene.h"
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
        m_isRepeating = m_isHoldOpen = true;
        Clicked.Raise();
        co_await Wait::RealSeconds(REPEAT_TIME);
    }
}

void UIButtonRepeat::OnRelease()
{
    UIButton::OnRelease();
    EndHold();
}

void UIButtonRepeat::EndHold()
{
    StopAllSequences();
    if (std::exchange(m_isHoldOpen, false))
        OnRepeatFinishCallback.Raise();
}

void UIButtonRepeat::EndAllHolds()
{
    // A finish may rebuild its screen, and with it other buttons.
    std::vector<Ref<UIButtonRepeat>> buttons;
    for (UIButtonRepeat* button : Scene::Root().GetComponentsInChildren<UIButtonRepeat>())
        buttons.emplace_back(button);
    for (const Ref<UIButtonRepeat>& button : buttons)
        if (button)
            button->EndHold();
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
    m_isRepeating = false;
    EndHold();
}

} // namespace Kel
