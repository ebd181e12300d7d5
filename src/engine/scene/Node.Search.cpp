/*
 * Looks up nodes by paths of names and components by a cast function that Node's templates pass
 * in, so the walks here need not know the type. A search by name passes over piece details at
 * first and admits them only if nothing else matched. Get and RequireComponent turn a miss into an
 * exception that carries the node's path.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Component.h"

#include <fmt/core.h>

namespace Kel {

namespace {

bool IsNumberedName(std::string_view _name, std::string_view _stem)
{
    // The digits may be missing altogether: for the stem "Tab" both "Tab" and "Tab12" pass, while
    // "Table" does not.
    return _name.starts_with(_stem) && _name.find_first_not_of("0123456789", _stem.size()) == std::string_view::npos;
}

} // namespace

Node* Node::Find(std::string_view _path)
{
    const size_t slash = _path.find('/');
    const std::string_view name = _path.substr(0, slash);
    Node* found = name == "." ? this : FindDescendant(name, false);
    if (!found)
        found = FindDescendant(name, true);
    // Each step settles on one node before the next begins. If the nearest "Panel" has no "Title"
    // below it, "Panel/Title" is null even if another Panel has one.
    return found && slash != std::string_view::npos ? found->Find(_path.substr(slash + 1)) : found;
}

Node& Node::Get(std::string_view _path)
{
    if (Node* found = Find(_path))
        return *found;
    throw std::out_of_range(fmt::format("{} has no node \"{}\"", GetPath(), _path));
}

Node* Node::FindDescendant(std::string_view _name, bool _entersPieces) const
{
    // Breadth first: the nearest of several with one name is the one that was meant.
    std::vector<Node*> queue = m_children;
    // Walked by index, because the insert below may move the queue's storage. A piece detail that
    // is passed over still has its children queued.
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->m_name == _name && (_entersPieces || !node->m_isPieceDetail))
            return node;
        queue.insert(queue.end(), node->m_children.begin(), node->m_children.end());
    }
    return nullptr;
}

std::vector<Node*> Node::FindAll(std::string_view _path)
{
    // Only the last step may match several nodes. What precedes it must lead to one, or Get
    // throws.
    if (const size_t slash = _path.rfind('/'); slash != std::string_view::npos)
        return Get(_path.substr(0, slash)).FindAll(_path.substr(slash + 1));

    std::vector<Node*> found;
    CollectNumbered(_path, false, found);
    if (found.empty())
        CollectNumbered(_path, true, found);
    return found;
}

void Node::CollectNumbered(std::string_view _name, bool _entersPieces, std::vector<Node*>& _found) const
{
    for (Node* child : m_children) {
        // A match ends the descent on its branch, so a numbered node inside another match is not
        // reported.
        if (IsNumberedName(child->m_name, _name) && (_entersPieces || !child->m_isPieceDetail))
            _found.push_back(child);
        else
            child->CollectNumbered(_name, _entersPieces, _found);
    }
}

void* Node::FindComponent(Caster _cast) const
{
    for (Component* component : m_components)
        if (void* found = _cast(component))
            return found;
    return nullptr;
}

void* Node::RequireComponent(Caster _cast, const std::type_info& _type) const
{
    if (void* found = FindComponent(_cast))
        return found;
    throw std::out_of_range(fmt::format("{} is no {}", GetPath(), ClassNameOf(_type)));
}

std::vector<void*> Node::FindComponents(Caster _cast, size_t _limit) const
{
    std::vector<void*> found;
    std::vector<const Node*> stack{this};
    // The limit is tested between nodes, so one node with several matches can take the result past
    // it.
    while (!stack.empty() && found.size() < _limit) {
        const Node* node = stack.back();
        stack.pop_back();
        for (Component* component : node->m_components)
            if (void* match = _cast(component))
                found.push_back(match);
        // Pushed in reverse, so that the first child is popped first and the matches come depth
        // first in layout order.
        stack.insert(stack.end(), node->m_children.rbegin(), node->m_children.rend());
    }
    return found;
}

} // namespace Kel
