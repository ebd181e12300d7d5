#pragma once

#include "engine/scene/Child.h"
#include "engine/ui/Control.h"

namespace Kel {

struct Element;

/// A control that is clicked. With a "pressed" sprite its image changes and its child "Face" sinks while it is held;
/// without one it shrinks a little.
class Button : public Control {
public:
    Event<> Clicked;
    Event<> Pressed;
    Event<> Released;

    /// One that is not interactable takes the theme's style "disabled" if it has a pressed sprite, or turns grey.
    void SetInteractable(bool _isInteractable) override;
    /// Takes the sprites and the labels' outline of a style of the theme: "primary", "claim", "disabled" and so on.
    void SetStyle(std::string_view _name);

    void OnPress(Vec2 _point) override;
    void OnRelease() override;
    void OnTap() override;

protected:
    void OnLoad(const Element& _element) override;
    void OnDisable() override;

private:
    struct Look {
        std::string sprite;
        std::string pressedSprite;
        std::optional<Color> outline;
    };

    static Look ReadLook(const Element& _element);
    void SetHeld(bool _isHeld);
    void RefreshLook();

    Child<Node> m_face{this, "Face", OPTIONAL};
    Look m_look;
    float m_heldScale = 1;
    bool m_isHeld = false;
};

} // namespace Kel
