/*
 * Turns presses, releases and taps into events and into a held look. Whether m_look has a pressed
 * sprite decides how state is shown: with one, RefreshLook swaps sprites and the face sinks;
 * without one, the node is scaled and greyed.
 */
#include "engine/ui/Button.h"

#include "engine/core/Element.h"
#include "engine/core/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace Kel {

KEL_COMPONENT(Button)

namespace {

constexpr float SINK_DEPTH = 4;
constexpr float HELD_SCALE = 0.94f;
constexpr std::string_view DISABLED_STYLE = "disabled";

const Element& GetStyle(std::string_view _name)
{
    if (const Element* style = Theme::FindStyle(_name))
        return *style;
    throw std::out_of_range(fmt::format("The theme has no style {}", _name));
}

} // namespace

void Button::OnLoad(const Element& _element)
{
    // The look comes first, because Control::OnLoad may call SetInteractable, which chooses
    // between greying and sprites by it.
    m_look = ReadLook(_element);
    m_heldScale = _element.GetFloat("held-scale", HELD_SCALE);
    Control::OnLoad(_element);
    RefreshLook();
}

Button::Look Button::ReadLook(const Element& _element)
{
    return {_element.GetString("sprite"), _element.GetString("pressed"),
            _element.Has("outline") ? std::optional(_element.GetColor("outline")) : std::nullopt};
}

void Button::SetInteractable(bool _isInteractable)
{
    if (_isInteractable == IsInteractable())
        return;
    Control::SetInteractable(_isInteractable);
    if (m_look.pressedSprite.empty())
        GetNode().SetGrey(!_isInteractable);
    RefreshLook();
}

void Button::SetStyle(std::string_view _name)
{
    m_look = ReadLook(GetStyle(_name));
    RefreshLook();
}

void Button::OnPress(Vec2)
{
    // A button that is not interactable still raises Pressed and Released, but does not look held
    // and raises no Clicked.
    SetHeld(IsInteractable());
    Pressed.Raise();
}

void Button::OnRelease()
{
    SetHeld(false);
    Released.Raise();
}

void Button::OnTap()
{
    if (IsInteractable())
        Clicked.Raise();
}

void Button::OnDisable()
{
    // Undoes the sinking or shrinking now; a release that follows finds the button not held and
    // changes nothing twice.
    SetHeld(false);
}

void Button::SetHeld(bool _isHeld)
{
    // The changes below are relative, so a repeated state must stop here: two holds in a row would
    // scale by 0.94 twice, to about 0.88.
    if (std::exchange(m_isHeld, _isHeld) == _isHeld)
        return;
    if (m_look.pressedSprite.empty())
        GetNode().SetScale(_isHeld ? GetNode().GetScale() * m_heldScale : GetNode().GetScale() / m_heldScale);
    else if (m_face)
        m_face->SetPositionY(m_face->GetPosition().y + (_isHeld ? -SINK_DEPTH : SINK_DEPTH));
    RefreshLook();
}

void Button::RefreshLook()
{
    if (m_look.pressedSprite.empty())
        return;
    // The disabled style is looked up only for buttons with a pressed sprite, and GetStyle throws
    // if the theme lacks it.
    const Look look = IsInteractable() ? m_look : ReadLook(GetStyle(DISABLED_STYLE));
    GetNode().As<Image>().SetSprite(Sprite::Find(m_isHeld ? look.pressedSprite : look.sprite));
    if (look.outline)
        for (Text* label : GetNode().GetComponentsInChildren<Text>())
            label->SetOutlineColor(*look.outline);
}

} // namespace Kel
