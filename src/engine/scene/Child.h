#pragma once

#include "engine/scene/Component.h"

namespace Kel {

/// A member of a component that is bound to a part of its layout by name (see Node::Find) when the layout is built.
class Binding {
public:
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

protected:
    using Binder = void (*)(Binding&, Node&);

    Binding(Component* _owner, const char* _path, Binder _binder)
        : m_path(_path), m_binder(_binder), m_next(std::exchange(_owner->m_bindings, this))
    {
    }

    template <class T>
    static T& Pick(Node& _node)
    {
        if constexpr (std::is_same_v<T, Node>)
            return _node;
        else
            return _node.As<T>();
    }

    const char* m_path;

private:
    friend class Component;
    void Bind(Component& _owner) { m_binder(*this, _owner.GetNode()); }

    Binder m_binder;
    Binding* m_next;
};

/// Marks a Child that the layout may leave out.
inline constexpr struct OptionalTag {
} OPTIONAL;

/// The node of that name, or the component T on it. A layout without it fails to build.
///
///     Child<Text> m_TextLv{this, "Level"};
///     Child<Node> m_emptyObj{this, "Empty", OPTIONAL};
template <class T>
class Child : public Binding, public Ref<T> {
public:
    Child(Component* _owner, const char* _path) : Binding(_owner, _path, &BindRequired) {}
    Child(Component* _owner, const char* _path, OptionalTag) : Binding(_owner, _path, &BindOptional) {}

private:
    static void BindRequired(Binding& _binding, Node& _root)
    {
        auto& self = static_cast<Child&>(_binding);
        static_cast<Ref<T>&>(self) = &Pick<T>(_root.Get(self.m_path));
    }

    static void BindOptional(Binding& _binding, Node& _root)
    {
        if (_root.Find(static_cast<Child&>(_binding).m_path))
            BindRequired(_binding, _root);
    }
};

/// All nodes of that name, numbered or not (see Node::FindAll), or the component T on each. There may be none.
///
///     Children<Image> m_Stars{this, "Star"};
template <class T>
class Children : public Binding {
public:
    Children(Component* _owner, const char* _path) : Binding(_owner, _path, &BindAll) {}

    int size() const { return static_cast<int>(m_refs.size()); }
    bool empty() const { return m_refs.empty(); }
    /// Throws for an index outside the list.
    const Ref<T>& operator[](int _index) const { return m_refs.at(_index); }
    auto begin() const { return m_refs.begin(); }
    auto end() const { return m_refs.end(); }

private:
    static void BindAll(Binding& _binding, Node& _root)
    {
        auto& self = static_cast<Children&>(_binding);
        for (Node* node : _root.FindAll(self.m_path))
            self.m_refs.emplace_back(&Pick<T>(*node));
    }

    std::vector<Ref<T>> m_refs;
};

} // namespace Kel
