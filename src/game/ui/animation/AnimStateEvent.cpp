/*
 * On load, subscribes to the events of the animator on its own node and passes "OnFinish" and
 * "OnEvent" to the methods of those names, ignoring other events.
 */
#include "game/ui/animation/AnimStateEvent.h"

namespace Kel {

KEL_COMPONENT(AnimStateEvent)

void AnimStateEvent::OnLoad(const Element&)
{
    GetNode().As<Animator>().Fired.Add({this, [this](std::string_view _name, std::string_view _argument) {
                                            if (_name == "OnFinish")
                                                OnFinish();
                                            else if (_name == "OnEvent")
                                                OnEvent(_argument);
                                        }});
}

} // namespace Kel
