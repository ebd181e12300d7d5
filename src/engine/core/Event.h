#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Log.h"

#include <vector>

namespace Kel {

/// A list of listeners. One whose owner is gone drops out by itself, so nobody has to unsubscribe on destruction.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    /// A listener is held once: adding it again moves it to the end.
    void Add(Listener _listener)
    {
        Remove(_listener);
        m_listeners.push_back(std::move(_listener));
    }

    void Remove(const Listener& _listener)
    {
        std::erase_if(m_listeners, [&](const Listener& _held) { return !_held || _held == _listener; });
    }

    /// Removes every listener bound to the owner, lambdas included.
    void RemoveAll(const Object* _owner)
    {
        std::erase_if(m_listeners, [&](const Listener& _held) { return _held.IsOwnedBy(_owner); });
    }

    void Clear() { m_listeners.clear(); }
    bool IsEmpty() const { return m_listeners.empty(); }

    /// Calls those who were listening when the raise began and are still alive. One that throws stops no other.
    void Raise(Args... _args) const
    {
        for (const Listener& listener : std::vector(m_listeners))
            Guarded([&] { listener(_args...); });
    }

private:
    std::vector<Listener> m_listeners;
};

extern template class Event<>;

} // namespace Kel
