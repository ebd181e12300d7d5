#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace Kel {

class DrawList;

/// The tree of everything that exists, and the frame that steps it.
class Scene {
public:
    /// The parent of the scene's own nodes and the persistent ones. Its rectangle is the screen.
    static Node& Root();
    /// The name of the scene loaded last.
    static const std::string& Name();

    /// At the end of the frame, destroys all that is not persistent and builds the layout "Scene/" + name.
    static void Load(std::string _name);
    /// Raised after the new scene's create and enable hooks.
    static Event<>& Changed();
    /// Raised once the scene before has been destroyed, before the new one is built.
    static Event<>& Unloaded();

    /// The first component of the type, hidden or not, or null.
    template <class T>
    static T* Find()
    {
        return Root().GetComponentInChildren<T>();
    }
    static int CountNodes();

    /// One frame: start hooks, updates, delayed calls, sequences, end of frame, destruction, a waiting scene load.
    static void Step();
    static void Draw(DrawList& _list);

    static void SetPaused(bool _isPaused);
    static bool HasFocus();
    static void SetFocus(bool _hasFocus);
    /// Asks whoever runs the frames to call Quit after this one.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Runs the quit hooks, then destroys everything.
    static void Quit();
    /// True from the quit hooks on.
    static bool IsQuitting();
    /// Destroys everything as Quit does, but without quit hooks, and is ready for another run.
    static void Reset();

private:
    friend class Component;
    friend class Node;

    static void Schedule(Component& _component);
    static void DestroyAtEndOfFrame(Node& _node);
    static void Bury(Node& _node);

    static void RunStartHooks();
    static void RunHooks(std::vector<Ref<Component>>& _list, void (Component::*_hook)(), bool Component::*_wants,
                         bool Component::*_isListed);
    static void Broadcast(const std::function<void(Component&)>& _tell);
    static void DestroyTopNodes(bool _evenPersistent);
    static void FinishDestruction();
    static void FinishLoad();
};

} // namespace Kel
