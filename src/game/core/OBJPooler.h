#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// A pool of copies of its layout's node "Template", which is also its first member. A member is free while it is
/// hidden; the pool grows by one whenever all are busy, and never shrinks.
template <class T>
class OBJPooler : public OBJ {
public:
    /// A free member, shown and back under the template's parent.
    virtual T& Get()
    {
        const auto free = std::find_if(m_objs.begin(), m_objs.end(), [](T* _obj) { return _obj && !_obj->IsActive(); });
        T& obj = free != m_objs.end() ? **free : *m_objs.emplace_back(&MakeMember());
        obj.SetActive(true);
        obj.GetNode().SetParent(m_transformParent, true);
        return obj;
    }

    /// Frees every member.
    virtual void Clear()
    {
        for (T* obj : std::vector(m_objs)) {
            if (!obj)
                continue;
            obj->SetActive(false);
            obj->GetNode().SetParent(m_transformParent, true);
        }
    }

    bool IsActiveObj() const
    {
        return std::any_of(m_objs.begin(), m_objs.end(), [](T* _obj) { return _obj && _obj->IsActive(); });
    }

protected:
    void OnLoad(const Element&) override
    {
        m_transformParent = m_template->GetNode().GetParent();
        m_template->GetNode().SetActive(false);
        m_objs.push_back(m_template);
    }

    /// Members may have been lent to other parents.
    void OnDestroy() override
    {
        for (T* obj : m_objs)
            if (obj)
                obj->GetNode().Destroy();
    }

    Child<T> m_template{this, "Template"};
    Ref<Node> m_transformParent;
    std::vector<Ref<T>> m_objs;

private:
    T& MakeMember() { return m_template->GetNode().Clone(m_transformParent).template As<T>(); }
};

} // namespace Kel
