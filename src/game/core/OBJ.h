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

    /// Calls every frame with a share that rises to 1 over that many seconds of game time.
    template <class Step>
    static Sequence Tween(float _seconds, Step _step)
    {
        static_assert(std::is_trivially_destructible_v<Step>, "Capture by reference what a tween works on");
        for (float t = 0; t < _seconds;) {
            co_await Wait::Frame();
            t += FRAME_DELTA_TIME_FOR_SCALE();
            _step(std::min(t / _seconds, 1.0f));
        }
    }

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
