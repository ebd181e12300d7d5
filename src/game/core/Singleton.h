#pragma once

#include "engine/scene/Child.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"

namespace Kel {

/// A process-wide manager: made on first use, unless a scene holds one, and kept across scene loads. A second one
/// destroys its node at once, without running the manager's set-up or clean-up.
template <class T>
class Singleton : public Component {
public:
    static T& Instance()
    {
        if (!m_instance)
            m_instance = Scene::Find<T>();
        if (!m_instance)
            m_instance = &Scene::Root().AddChild({}).template AddComponent<T>();
        return *m_instance;
    }

    /// The live instance or null; never makes one.
    static T* Existing() { return m_instance; }

protected:
    /// The create and destroy hooks of the live instance.
    virtual void OnSetUp() {}
    virtual void OnCleanUp() {}

private:
    void OnCreate() final
    {
        if (m_instance && m_instance.Get() != this) {
            GetNode().DestroyNow();
            return;
        }
        m_instance = static_cast<T*>(this);
        GetNode().SetName("Kel." + ClassName());
        GetNode().SetPersistent();
        OnSetUp();
    }

    void OnDestroy() final
    {
        if (m_instance.Get() == this)
            OnCleanUp();
    }

    static inline Ref<T> m_instance;
};

/// For a piece that is built from its own layout: builds it on first use, and again once a scene load has taken it.
template <class T>
T& InstanceFromLayout(Ref<T>& _instance, std::string_view _layout)
{
    if (!_instance)
        _instance = &Layout::Instantiate<T>(_layout);
    return *_instance;
}

} // namespace Kel
