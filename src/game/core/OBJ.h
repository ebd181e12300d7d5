#pragma once

#include "engine/scene/Child.h"
#include "engine/time/Clock.h"

namespace Kel {

/// The base of the game's scene components.
class OBJ : public Component {
public:
    static constexpr int TARGET_FRAME_RATE = Clock::STEPS_PER_SECOND;
    static constexpr float DELTA_TIME = Clock::STEP;

    /// The step of hand-made animations: it shrinks with the time scale and is 0 in a pause.
    static float FRAME_DELTA_TIME_FOR_SCALE() { return Clock::DeltaTime(); }

    /// Whether the object and all its parents are switched on.
    virtual bool IsActive() const { return GetNode().IsActiveInHierarchy(); }
    /// Switches the object's own node.
    virtual void SetActive(bool _isActive) { GetNode().SetActive(_isActive); }

protected:
    /// Wires the button of that name in the object's layout; for OnLoad.
    void OnClick(std::string_view _button, Action _action);
    template <class Owner>
    void OnClick(std::string_view _button, void (Owner::*_method)())
    {
        OnClick(_button, {static_cast<Owner*>(this), _method});
    }
    /// Wires all buttons of that name ("Slot1", "Slot2" and so on) to one callback, which gets their position from 0.
    void OnClickEach(std::string_view _buttons, Callback<void(int)> _action);
};

} // namespace Kel
