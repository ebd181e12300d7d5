#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Kel {

/// The base of everything that a Ref can point to and a Callback can be bound to. Main thread only.
class Object {
public:
    /// Names one object for good: a slot is used again, but never with the same generation.
    struct Identity {
        uint32_t slot = 0;
        uint32_t generation = 0;

        bool IsAlive() const { return generation != 0 && m_generations[slot] == generation; }
        bool operator==(const Identity&) const = default;
    };

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Identity GetIdentity() const { return m_identity; }

protected:
    /// Makes every Ref to this object test false ahead of its memory being freed.
    void Retire();

private:
    static inline uint32_t* m_generations = nullptr;
    Identity m_identity;
};

[[noreturn]] void ThrowDeadReference();

/// A checked handle that tests false once its object is gone. Anything kept beyond a call is kept as one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* _object) : m_object(_object), m_identity(_object ? _object->GetIdentity() : Object::Identity{})
    {
    }
    template <std::derived_from<T> U>
    Ref(const Ref<U>& _other) : Ref(_other.Get())
    {
    }

    /// The object, or null when there is none or it is gone.
    T* Get() const { return m_identity.IsAlive() ? m_object : nullptr; }
    operator T*() const { return Get(); }

    /// Both throw when the object is gone.
    T* operator->() const
    {
        if (!m_identity.IsAlive())
            ThrowDeadReference();
        return m_object;
    }
    T& operator*() const { return *operator->(); }

private:
    T* m_object = nullptr;
    Object::Identity m_identity;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Kel
