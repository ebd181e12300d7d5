/*
 * Adds a click sound to the engine's button and ties an action to the enclosing window.
 */
#include "game/ui/buttons/UIButton.h"

#include "engine/core/Element.h"
#include "game/core/Util.h"
#include "game/core/WND.h"

namespace Kel {

KEL_COMPONENT(UIButton)

void UIButton::OnLoad(const Element& _element)
{
    Button::OnLoad(_element);
    // An empty name stands for silence, which OnTap tests.
    m_clickSound = _element.GetBool("silent") ? "" : _element.GetString("sound", "SFX_UI_001");
    if (!_element.Has("action"))
        return;

    WND* window = GetNode().GetComponentInParent<WND>();
    if (!window)
        _element.Fail("expected a button with an action to be inside a window");
    // GetChoice gives the place in the list, so 0 is "back".
    Clicked.Add({window, _element.GetChoice("action", {"back", "next"}) == 0 ? &WND::ClickBack : &WND::ClickNext});
}

void UIButton::OnTap()
{
    if (!m_clickSound.empty())
        Util::PlaySFX(m_clickSound);
    Button::OnTap();
}

} // namespace Kel
