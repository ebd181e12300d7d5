/*
 * Reads a control's touch and interactable settings, both true by default, and converts screen
 * points into its node's space.
 */
#include "engine/ui/Control.h"

#include "engine/core/Element.h"
#include "engine/scene/Screen.h"

namespace Kel {

void Control::OnLoad(const Element& _element)
{
    GetNode().SetTouchable(_element.GetBool("touch", true));
    if (!_element.GetBool("interactable", true))
        SetInteractable(false);
}

Vec2 Control::ToLocal(Vec2 _point) const
{
    return GetNode().GetWorldMatrix().Inverse() * Screen::ScreenToWorldPoint(_point);
}

} // namespace Kel
