/*
 * Keeps the tree and its ownership, and carries changes of visibility to the components. Whatever
 * adds, moves, shows or hides a node ends in RefreshActive, which spreads the flags through the
 * branch and then lets the touched components create themselves and sync. Destruction hides the
 * branch, runs the destroy hooks, detaches and retires it, and leaves the memory to the Scene.
 * Hooks may change the tree, so lists of components are held as Ref and tested before use.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Component.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"

#include <fmt/core.h>

namespace Kel {

Node::~Node()
{
    for (Node* child : m_children)
        delete child;
    for (Component* component : m_components)
        delete component;
}

std::string Node::GetPath() const
{
    // The root is left out, so a path starts with the name of a node at the top of the scene.
    return m_parent && m_parent->m_parent ? m_parent->GetPath() + "/" + m_name : m_name;
}

Node& Node::AddChild(std::string _name)
{
    Node& child = AddHiddenChild(std::move(_name));
    child.RefreshActive();
    return child;
}

// The child's hierarchy flag is still false, so components can be attached to it before
// RefreshActive makes any of them due.
Node& Node::AddHiddenChild(std::string _name)
{
    Node* child = m_children.emplace_back(new Node(std::move(_name)));
    child->m_parent = this;
    child->InvalidateLayout();
    return *child;
}

void Node::SetParent(Node* _parent, bool _keepWorldPlace)
{
    Node& parent = _parent ? *_parent : Scene::Root();
    // Moving to the present parent changes nothing, not even the order among the siblings.
    if (&parent == m_parent || m_isDying)
        return;
    if (parent.IsInside(*this))
        throw std::logic_error(fmt::format("{} cannot move inside itself", GetPath()));

    // Both must be read before Detach, since they are products over the old chain of parents.
    const Vec2 worldPosition = GetWorldPosition();
    const Vec2 worldScale = GetWorldScale();
    Detach();
    m_parent = &parent;
    parent.m_children.push_back(this);
    InvalidateLayout();

    if (_keepWorldPlace) {
        SetWorldPosition(worldPosition);
        // A world scale of 2 under a parent scale of 4 becomes 0.5. If the parent is scaled to 0
        // on either axis no quotient exists, and the node keeps its own scale.
        if (const Vec2 parentScale = parent.GetWorldScale(); parentScale.x != 0 && parentScale.y != 0)
            m_scale = {worldScale.x / parentScale.x, worldScale.y / parentScale.y};
    }
    RefreshActive();
}

void Node::Detach()
{
    // The siblings left behind need arranging again. This has to come before the parent is
    // cleared, because IsArranged reads it.
    if (IsArranged())
        m_parent->InvalidateLayout();
    std::erase(m_parent->m_children, this);
    m_parent = nullptr;
}

int Node::GetSiblingIndex() const
{
    const std::vector<Node*>& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetAsLastSibling()
{
    if (!m_parent)
        return;
    std::vector<Node*>& siblings = m_parent->m_children;
    std::erase(siblings, this);
    siblings.push_back(this);
    if (IsArranged())
        InvalidateLayout();
}

bool Node::IsInside(const Node& _ancestor) const
{
    return this == &_ancestor || (m_parent && m_parent->IsInside(_ancestor));
}

Node& Node::Clone(Node* _parent)
{
    if (!m_element)
        throw std::logic_error(fmt::format("{} cannot be cloned: it was not built from a layout", GetPath()));

    Node& copy = Layout::Build(*m_element, _parent ? *_parent : *m_parent);
    // Only these fields are taken from the node as it is now; its descendants come out as the
    // layout describes them.
    copy.m_name = m_name;
    copy.m_position = m_position;
    copy.m_rotation = m_rotation;
    copy.m_scale = m_scale;
    copy.m_isActiveSelf = m_isActiveSelf;
    // The flag above was written directly, so the hierarchy flags and the hooks have yet to follow
    // it.
    copy.RefreshActive();
    return copy;
}

void Node::Destroy()
{
    Scene::DestroyAtEndOfFrame(*this);
}

void Node::DestroyNow()
{
    // A destroy hook may ask for the same node again; the second call ends here. The flag also
    // makes SetParent and SetActive refuse the node from now on.
    if (std::exchange(m_isDying, true))
        return;
    // Hiding first stops the sequences and syncs the components of the whole branch before any of
    // them gets OnDestroy.
    m_isActiveSelf = false;
    RefreshActive();

    const std::vector<Component*> below = GetComponentsInChildren<Component>();
    // A hook may free components further along, which empties their Ref. Clearing m_isCreated
    // keeps OnDestroy to one run each, and to components that were created.
    for (const Ref<Component>& component : std::vector<Ref<Component>>(below.begin(), below.end()))
        if (component && std::exchange(component->m_isCreated, false))
            Guarded([&] { component->OnDestroy(); });

    Detach();
    RetireAll();
    // The caller may still be running code of this node, so it is handed over instead of deleted.
    Scene::Bury(*this);
}

void Node::RemoveComponent(Component& _component)
{
    if (std::erase(m_components, &_component) == 0)
        throw std::invalid_argument(GetPath() + " does not hold that component");
    // By now the node no longer lists the component, so searches made from its last hooks do not
    // find it. It is freed on return or if something throws.
    const std::unique_ptr<Component> removed(&_component);
    removed->SetEnabled(false);
    if (removed->m_isCreated)
        Guarded([&] { removed->OnDestroy(); });
}

void Node::RetireAll()
{
    m_isDying = true;
    Retire();
    for (Component* component : m_components)
        component->Retire();
    for (Node* child : m_children)
        child->RetireAll();
}

void Node::SetPersistent()
{
    SetParent(nullptr);
    m_isPersistent = true;
}

void Node::SetActive(bool _isActive)
{
    // Under a hidden parent the node's own flag still changes, and takes effect once the parent is
    // shown.
    if (m_isActiveSelf == _isActive || m_isDying)
        return;
    m_isActiveSelf = _isActive;
    if (IsArranged())
        InvalidateLayout();
    RefreshActive();
}

void Node::RefreshActive()
{
    // The flags change everywhere before any hook runs, and each hook is decided by the state it then finds, so a hook
    // may show, hide or destroy whatever it likes.
    std::vector<Ref<Component>> touched;
    // Reads the parent's flag, so the node must have a parent; the root never comes through here.
    SpreadActive(m_parent->m_isActiveInHierarchy, touched);
    for (const Ref<Component>& component : touched)
        if (component)
            component->CreateIfDue();
    for (const Ref<Component>& component : touched)
        if (component)
            component->SyncEnabled();
}

void Node::SpreadActive(bool _isParentActive, std::vector<Ref<Component>>& _touched)
{
    const bool isActive = _isParentActive && m_isActiveSelf;
    // If this flag stays as it was, nothing below can change either, so a branch that is hidden by
    // itself is left alone when its parent is shown.
    if (std::exchange(m_isActiveInHierarchy, isActive) == isActive)
        return;
    for (Component* component : m_components) {
        if (!isActive)
            component->StopAllSequences();
        _touched.emplace_back(component);
    }
    for (Node* child : m_children)
        child->SpreadActive(isActive, _touched);
}

void Node::Attach(Component* _component)
{
    m_components.push_back(_component);
    // Set before OnAttach, so that the hook can already reach its node.
    _component->m_node = this;
    _component->OnAttach();
}

void Node::Adopt(Component* _component)
{
    Attach(_component);
    _component->BindChildren();
    _component->CreateIfDue();
    _component->SyncEnabled();
}

} // namespace Kel
