/*
 * Readies a character's node tree: Check first sees that the animator's node has an event
 * receiver, then strips both kinds of Vela sprite component from the shown nodes, logging what it
 * changed.
 */
#include "game/developer/CharacterValidater.h"

#include "engine/animation/Animator.h"
#include "engine/records/Format.h"
#include "game/battle/fighters/CharacterAnimEvent.h"
#include "game/ui/layered/VelaSprite.h"

namespace Kel {

KEL_COMPONENT(CharacterValidater)
KEL_COMPONENT(BoxColliderMaker)

namespace {

/// From the shown nodes. True if there was any.
template <class T>
bool RemoveAll(const Node& _root)
{
    std::vector<T*> components = _root.GetComponentsInChildren<T>();
    // Components on hidden nodes stay. The list is complete before the first removal, so removing
    // does not disturb the search.
    std::erase_if(components, [](const T* _component) { return !_component->GetNode().IsActiveInHierarchy(); });
    for (T* component : components)
        component->GetNode().RemoveComponent(*component);
    return !components.empty();
}

} // namespace

void CharacterValidater::Check()
{
    EnsureEventReceiver();
    if (RemoveAll<VelaSprite>(GetNode()))
        Log::Info(Format("{0} VelaSprite destroy", GetNode().GetName()));
    if (RemoveAll<VelaSpriteImage>(GetNode()))
        Log::Warning(Format("{0} VelaSpriteImage destroy", GetNode().GetName()));
}

void CharacterValidater::EnsureEventReceiver()
{
    const Animator* animator = GetNode().GetComponentInChildren<Animator>();
    if (!animator) {
        Log::Warning(Format("{0} animator is null", GetNode().GetName()));
        return;
    }
    // The receiver belongs on the animator's own node, which may lie below this one. One already
    // there is kept, so a repeated check adds no second.
    if (animator->GetNode().GetComponent<CharacterAnimEvent>())
        return;
    animator->GetNode().AddComponent<CharacterAnimEvent>();
    Log::Info(Format("{0} AddComponent CharacterAnimEvent", GetNode().GetName()));
}

} // namespace Kel
