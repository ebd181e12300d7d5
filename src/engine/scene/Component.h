#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Timed.h"

#include <typeinfo>

namespace Kel {

struct Element;
class Binding;

/// A behaviour on a node. The hooks run in the order of their declaration; one that throws is logged and abandoned.
class Component : public Timed {
public:
    Node& GetNode() const { return *m_node; }

    /// Enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_isEnabled && m_node->IsActiveInHierarchy(); }
    bool IsEnabled() const { return m_isEnabled; }
    /// A disabled component is neither updated nor drawn. Its sequences go on.
    void SetEnabled(bool _isEnabled);

    /// The name of the most derived class, without its namespace.
    std::string ClassName() const;

protected:
    /// Built from a layout: the children exist and the Child members are bound. Runs on hidden nodes too, innermost
    /// first, so it is the place to read attributes and to wire buttons.
    virtual void OnLoad(const Element& /*_element*/) {}
    /// The first activation, in layout order. All that is activated together is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before the first update, after every create hook of the scene.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    // The application's state, told to every active component.
    virtual void OnPause(bool /*_isPaused*/) {}
    virtual void OnFocus(bool /*_hasFocus*/) {}
    virtual void OnQuit() {}

    /// Takes a component that has nothing to do out of the frame, or puts it back.
    void SetUpdating(bool _isUpdating);

private:
    friend class Binding;
    friend class Layout;
    friend class Node;
    friend class Scene;

    // The defaults take the component off their list, so only those that override a hook pay for it.
    virtual void OnUpdate() { m_wantsUpdate = false; }
    virtual void OnEndOfFrame() { m_wantsEndOfFrame = false; }
    /// Joined to its node; for the engine's own bases.
    virtual void OnAttach() {}

    bool CanRunSequences() const final { return m_node->IsActiveInHierarchy(); }
    void BindChildren();
    void CreateIfDue();
    /// Runs the enable or the disable hook if the state has changed since the last of them.
    void SyncEnabled();

    Node* m_node = nullptr;
    Binding* m_bindings = nullptr;
    bool m_isEnabled = true;
    bool m_isCreated = false;
    bool m_isStarted = false;
    /// Between the enable hook and the disable hook.
    bool m_isRunning = false;
    bool m_wantsUpdate = true;
    bool m_wantsEndOfFrame = true;
    bool m_isListedForUpdate = false;
    bool m_isListedForEndOfFrame = false;
};

std::string ClassNameOf(const std::type_info& _type);

using ComponentFactory = Component* (*)();
/// Lets layouts name a class in the attribute "class".
bool RegisterComponent(const char* _name, ComponentFactory _factory);
/// Gives layouts a tag that makes a node with the component. Without a factory the tag is data, which makes no node
/// and is left for the components of its parent to read.
bool RegisterElement(const char* _tag, ComponentFactory _factory);

} // namespace Kel

// Both stand at namespace scope in the class's source file.
#define KEL_COMPONENT(Class)                                                                                           \
    static const bool IS_COMPONENT_##Class = RegisterComponent(#Class, []() -> Component* { return new Class; });
#define KEL_ELEMENT(tag, Class)                                                                                        \
    static const bool IS_ELEMENT_##Class = RegisterElement(tag, []() -> Component* { return new Class; });
