#pragma once

#include "engine/scene/Child.h"

namespace Kel {

/// Copies of one hidden node of a layout. A copy is free while it is hidden, and the pool shrinks only when freed.
template <class T>
class Pool {
public:
    Pool(Component* _owner, const char* _template) : m_template(_owner, _template) {}

    /// A free copy, shown and above its siblings.
    T& Get()
    {
        const auto isFree = [](const Ref<T>& _member) { return !_member->GetNode().IsActiveSelf(); };
        const auto free = std::find_if(m_members.begin(), m_members.end(), isFree);
        T& member = free != m_members.end() ? **free : *m_members.emplace_back(&m_template->Clone().template As<T>());
        member.GetNode().SetAsLastSibling();
        member.GetNode().SetActive(true);
        return member;
    }

    void HideAll()
    {
        for (T* member : m_members)
            member->GetNode().SetActive(false);
    }

    /// Destroys every copy, in use or not: the next ones are cloned afresh.
    void Free()
    {
        for (T* member : std::exchange(m_members, {}))
            if (member)
                member->GetNode().Destroy();
    }

private:
    Child<Node> m_template;
    std::vector<Ref<T>> m_members;
};

} // namespace Kel
