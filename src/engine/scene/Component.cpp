/*
 * Moves a component through binding, creation, enabling and disabling. SyncEnabled compares the
 * wanted state with m_isRunning, so repeated calls run no hook twice in a row.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Child.h"
#include "engine/scene/Scene.h"

#include <cxxabi.h>

namespace Kel {

void Component::SetEnabled(bool _isEnabled)
{
    m_isEnabled = _isEnabled;
    SyncEnabled();
}

std::string Component::ClassName() const
{
    return ClassNameOf(typeid(*this));
}

void Component::SetUpdating(bool _isUpdating)
{
    // Before the start only the wish is noted; SyncEnabled schedules the component when it begins
    // to run.
    m_wantsUpdate = _isUpdating;
    if (m_isRunning && m_isStarted)
        Scene::Schedule(*this);
}

void Component::BindChildren()
{
    // Taking the list out first makes a second call bind nothing, which would otherwise fill each
    // Children list twice.
    for (Binding* binding = std::exchange(m_bindings, nullptr); binding; binding = binding->m_next)
        binding->Bind(*this);
}

void Component::CreateIfDue()
{
    if (m_isCreated || !m_node->IsActiveInHierarchy())
        return;
    // Set before the hook, so that it runs once even if it throws.
    m_isCreated = true;
    Guarded([this] { OnCreate(); });
}

void Component::SyncEnabled()
{
    const bool shouldRun = m_isCreated && IsActiveAndEnabled();
    if (std::exchange(m_isRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun)
        Scene::Schedule(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

std::string ClassNameOf(const std::type_info& _type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(_type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string_view full = name ? name.get() : _type.name();
    // Searching back from the first "<" skips scopes in template arguments:
    // "Kel::Child<Kel::Text>" becomes "Child<Kel::Text>".
    const size_t scopeEnd = full.rfind("::", full.find('<'));
    return std::string(scopeEnd == std::string_view::npos ? full : full.substr(scopeEnd + 2));
}

} // namespace Kel
