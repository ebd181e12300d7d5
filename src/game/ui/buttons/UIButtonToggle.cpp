/*
 * Keeps the state and the two looks in step, with clicks and code both going through Set.
 */
#include "game/ui/buttons/UIButtonToggle.h"

#include "engine/ui/Button.h"

namespace Kel {

KEL_COMPONENT(UIButtonToggle)

void UIButtonToggle::OnLoad(const Element&)
{
    if (Button* button = GetNode().GetComponent<Button>())
        button->Clicked.Add({this, &UIButtonToggle::Click});
}

void UIButtonToggle::Set(bool _on)
{
    IsOn = _on;
    if (m_onObj)
        m_onObj->SetActive(_on);
    if (m_offObj)
        m_offObj->SetActive(!_on);
    // Comes last, so the callback finds IsOn and the looks already changed.
    m_onClick(_on);
}

void UIButtonToggle::Set(bool _on, Callback<void(bool)> _onClick)
{
    // Stored first, so that the Set below already reports to the new callback.
    SetOnClick(std::move(_onClick));
    Set(_on);
}

} // namespace Kel
