/*
 * Runs the frame and owns what lives across it: the root node, the lists of components awaiting
 * hooks, and the nodes awaiting destruction. Step fixes the order of start hooks, updates,
 * end-of-frame hooks, destruction and scene change, and ends with settled layout. Requests to load
 * or destroy are only noted and are carried out at set points of the frame. Lists are swapped out
 * or bounded before they are walked, because hooks may add to them.
 */
#include "engine/scene/Scene.h"

#include "engine/draw/Atlas.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace Kel {

namespace {

struct State {
    std::string name;
    // Holds one name only, so the last of several requests wins.
    std::optional<std::string> nextName;
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> toUpdate;
    std::vector<Ref<Component>> toEndFrame;
    std::vector<Ref<Node>> toDestroy;
    /// Destroyed, but possibly still on the call stack.
    std::vector<std::unique_ptr<Node>> buried;
    bool hasFocus = true;
    bool isQuitRequested = false;
    bool isQuitting = false;
} state;

int Count(const Node& _node)
{
    int count = 1;
    for (const Node* child : _node.GetChildren())
        count += Count(*child);
    return count;
}

} // namespace

Node& Scene::Root()
{
    static Node* root = [] {
        Node* node = new Node("");
        // Set by hand, because RefreshActive takes the flag from a parent and the root has none.
        // Without it no node in the tree could become active.
        node->m_isActiveInHierarchy = true;
        node->SetSize(Screen::DESIGN_SIZE);
        return node;
    }();
    return *root;
}

const std::string& Scene::Name()
{
    return state.name;
}

void Scene::Load(std::string _name)
{
    state.nextName = std::move(_name);
}

Event<>& Scene::Changed()
{
    static Event<> event;
    return event;
}

Event<>& Scene::Unloaded()
{
    static Event<> event;
    return event;
}

int Scene::CountNodes()
{
    return Count(Root()) - 1;
}

void Scene::Step()
{
    Clock::Step();
    // A scene asked for between frames, by a touch or at the start, is there for the whole of this one.
    FinishLoad();
    RunStartHooks();
    RunHooks(state.toUpdate, &Component::OnUpdate, &Component::m_wantsUpdate, &Component::m_isListedForUpdate);
    Scheduler::Update();

    // What appeared during this frame is started before it is first drawn.
    RunStartHooks();
    RunHooks(state.toEndFrame, &Component::OnEndOfFrame, &Component::m_wantsEndOfFrame,
             &Component::m_isListedForEndOfFrame);
    Scheduler::EndFrame();
    // Comes after the end-of-frame hooks, so that nodes which those hooks destroy still go in this
    // frame.
    FinishDestruction();
    FinishLoad();
    // The destroy hooks and a newly loaded scene may have made more components due, and these too
    // are started before drawing.
    RunStartHooks();
    Node::SettleLayout();
}

void Scene::Schedule(Component& _component)
{
    // An unstarted component goes only to the start list; RunStartHooks calls this again once it
    // counts as started, and then the update lists take it. The flags of those lists keep a
    // component from being listed twice.
    if (!_component.m_isStarted) {
        state.toStart.emplace_back(&_component);
        return;
    }
    if (_component.m_wantsUpdate && !std::exchange(_component.m_isListedForUpdate, true))
        state.toUpdate.emplace_back(&_component);
    if (_component.m_wantsEndOfFrame && !std::exchange(_component.m_isListedForEndOfFrame, true))
        state.toEndFrame.emplace_back(&_component);
}

void Scene::RunStartHooks()
{
    // Repeats until nothing is left, so components that an OnStart brings in are started in the
    // same call.
    while (!state.toStart.empty()) {
        for (const Ref<Component>& component : std::exchange(state.toStart, {})) {
            // A component may be listed more than once before it starts, and the exchange lets
            // only the first entry through. One that is not running drops out unstarted and must
            // be scheduled again.
            if (!component || !component->m_isRunning || std::exchange(component->m_isStarted, true))
                continue;
            Schedule(*component);
            Guarded([&] { component->OnStart(); });
        }
    }
}

void Scene::RunHooks(std::vector<Ref<Component>>& _list, void (Component::*_hook)(), bool Component::*_wants,
                     bool Component::*_isListed)
{
    // Hooks add to the list while it is walked; those wait for the next frame.
    const size_t count = _list.size();
    // Survivors are moved forward over dropped entries. If the first of three is gone and a hook
    // adds a fourth, two are kept, the one stale slot is erased, and the newcomer follows them.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = _list[i];
        if (!component)
            continue;
        if (!component->m_isRunning || !(component->*_wants)) {
            // Cleared so that Schedule can list the component again later.
            component->*_isListed = false;
            continue;
        }
        // Kept before the hook runs, as the hook may destroy the component; the emptied Ref is
        // then dropped on the next walk.
        _list[kept++] = _list[i];
        Guarded([&] { (component->*_hook)(); });
    }
    _list.erase(_list.begin() + kept, _list.begin() + count);
}

void Scene::DestroyAtEndOfFrame(Node& _node)
{
    state.toDestroy.emplace_back(&_node);
}

void Scene::Bury(Node& _node)
{
    state.buried.emplace_back(&_node);
}

void Scene::FinishDestruction()
{
    // Destroy hooks may ask for more nodes to be destroyed, so this goes on until no request is
    // left. An emptied Ref means that the node is already gone.
    while (!state.toDestroy.empty())
        for (const Ref<Node>& node : std::exchange(state.toDestroy, {}))
            if (node)
                node->DestroyNow();
    std::exchange(state.buried, {}).clear();
}

void Scene::DestroyTopNodes(bool _evenPersistent)
{
    // Newest first, so that a popup's last callback still finds the scene beneath it. A destroy hook may add nodes;
    // they go too.
    const auto isDoomed = [&](const Node* _node) { return _evenPersistent || !_node->m_isPersistent; };
    const std::vector<Node*>& nodes = Root().GetChildren();
    // Searches from the end anew each time, because DestroyNow takes the node out of this same
    // list and so invalidates the iterators.
    for (auto doomed = nodes.rbegin(); (doomed = std::find_if(nodes.rbegin(), nodes.rend(), isDoomed)) != nodes.rend();)
        (*doomed)->DestroyNow();
    FinishDestruction();
}

void Scene::FinishLoad()
{
    if (!state.nextName)
        return;
    // The request is cleared before anything runs, so a Load made by a hook during the change is
    // kept for the next FinishLoad.
    const std::string name = *std::exchange(state.nextName, std::nullopt);
    DestroyTopNodes(false);
    // The pictures of the scene that is gone would otherwise hold their pages until the atlas is crowded.
    Atlas::Restart();
    Unloaded().Raise();

    // Changed only now, so that destroy hooks and listeners to Unloaded still read the old name,
    // while the new scene's hooks read the new one.
    state.name = name;
    Guarded([&] { Layout::Instantiate("Scene/" + name); });
    Changed().Raise();
}

void Scene::Broadcast(const std::function<void(Component&)>& _tell)
{
    const std::vector<Component*> all = Root().GetComponentsInChildren<Component>();
    // The list is fixed beforehand, but each component is tested at its turn: one that an earlier
    // call has freed or stopped is not told.
    for (const Ref<Component>& component : std::vector<Ref<Component>>(all.begin(), all.end()))
        if (component && component->m_isRunning)
            Guarded([&] { _tell(*component); });
}

void Scene::SetPaused(bool _isPaused)
{
    Broadcast([&](Component& _component) { _component.OnPause(_isPaused); });
}

bool Scene::HasFocus()
{
    return state.hasFocus;
}

void Scene::SetFocus(bool _hasFocus)
{
    if (std::exchange(state.hasFocus, _hasFocus) != _hasFocus)
        Broadcast([&](Component& _component) { _component.OnFocus(_hasFocus); });
}

void Scene::RequestQuit()
{
    state.isQuitRequested = true;
}

bool Scene::IsQuitRequested()
{
    return state.isQuitRequested;
}

void Scene::Quit()
{
    // A hook that calls Quit again during the teardown returns here.
    if (std::exchange(state.isQuitting, true))
        return;
    Broadcast([](Component& _component) { _component.OnQuit(); });
    DestroyTopNodes(true);
    Scheduler::Clear();
}

bool Scene::IsQuitting()
{
    return state.isQuitting;
}

// Clears everything without sending OnQuit. Hooks that run during the teardown find IsQuitting
// true; assigning a fresh state then sets it back to false, along with the name, the lists and the
// focus. The root node itself stays.
void Scene::Reset()
{
    state.isQuitting = true;
    DestroyTopNodes(true);
    Scheduler::Clear();
    state = {};
    Clock::SetTimeScale(1);
}

} // namespace Kel
