#pragma once

#include "engine/animation/Animator.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Relays "OnEvent=name" and "OnFinish" of the animator on its node to any number of listeners.
class AnimStateEvent : public OBJ {
public:
    Event<std::string_view> EventCallback;
    Event<> FinishCallback;

    void OnEvent(std::string_view _event) { EventCallback.Raise(_event); }
    void OnFinish() { FinishCallback.Raise(); }

private:
    void OnLoad(const Element& _element) override;
};

} // namespace Kel
