/*
 * Stores its state in the mark's own visibility and flips it on a tap.
 */
#include "engine/ui/Toggle.h"

namespace Kel {

KEL_COMPONENT(Toggle)

void Toggle::SetOn(bool _isOn)
{
    if (_isOn == IsOn())
        return;
    SetOnWithoutNotify(_isOn);
    Changed.Raise(_isOn);
}

void Toggle::OnTap()
{
    if (IsInteractable())
        SetOn(!IsOn());
    // Runs even when the toggle isn't interactable and its state stays.
    Button::OnTap();
}

} // namespace Kel
