#pragma once

#include "engine/scene/Component.h"

namespace Kel {

/// A component that the pointer can work. A touch goes to the nearest control at or above the touchable node it hits.
/// Points and movements are in screen pixels.
class Control : public Component {
public:
    /// A control that is not interactable still catches touches, but does nothing with them.
    bool IsInteractable() const { return m_isInteractable; }
    virtual void SetInteractable(bool _isInteractable) { m_isInteractable = _isInteractable; }

    /// Whether presses are for this control; one that only drags leaves them to those above it.
    virtual bool TakesTaps() const { return true; }
    virtual void OnPress(Vec2 /*_point*/) {}
    /// Follows every press, even when the control has since been disabled or covered, or the press became a drag.
    virtual void OnRelease() {}
    /// After the release, if that came over the same control.
    virtual void OnTap() {}

    /// Whether a press on or inside this control that starts to move so becomes its drag.
    virtual bool TakesDrag(Vec2 /*_movement*/) const { return false; }
    virtual void OnBeginDrag(Vec2 /*_point*/) {}
    virtual void OnDrag(Vec2 /*_point*/) {}
    virtual void OnEndDrag() {}

    /// Notches are positive away from the player. False passes the wheel on to the controls above.
    virtual bool OnWheel(float /*_notches*/) { return false; }

protected:
    void OnLoad(const Element& _element) override;
    /// A screen point in the space of the node.
    Vec2 ToLocal(Vec2 _point) const;

private:
    bool m_isInteractable = true;
};

} // namespace Kel
