#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace Kel {

template <class Signature>
class Callback;

/// Something to call later. Calling an empty one, or one whose owner is gone, does nothing.
///
///     {this, &PopupMail::Refresh}      a method; equal to every other callback of that object and method
///     {this, [this, id] { ... }}       a lambda that is dropped with its owner
///     &Quest::ResetDaily               a plain function; equal to itself
///     [id] { Shop::Grant(id); }        a lambda without an owner, which must capture no object
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(Function _function)
        : m_function(_function)
    {
        if constexpr (std::is_pointer_v<Function>)
            SetKey(_function);
    }

    template <std::derived_from<Object> Owner, class Function>
    requires(!std::is_member_pointer_v<Function> && std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(const Owner* _owner, Function _function)
        : m_function(std::move(_function)), m_owner(_owner->GetIdentity())
    {
    }

    template <std::derived_from<Object> Owner, class Returned, class Class, class... Parameters>
    requires std::is_invocable_r_v<Result, Returned (Class::*)(Parameters...), Owner*, Args...>
    Callback(Owner* _owner, Returned (Class::*_method)(Parameters...))
        : m_function([_owner, _method](Args... _args) { return (_owner->*_method)(std::forward<Args>(_args)...); }),
          m_owner(_owner->GetIdentity())
    {
        SetKey(_method);
    }

    explicit operator bool() const { return m_function && (m_owner == Object::Identity{} || m_owner.IsAlive()); }

    Result operator()(Args... _args) const
    {
        if (!*this)
            return Result();
        // The call may replace or destroy this very callback.
        const auto function = m_function;
        return function(std::forward<Args>(_args)...);
    }

    /// Lambdas are equal to nothing.
    bool operator==(const Callback& _other) const
    {
        return m_key != Key{} && m_key == _other.m_key && m_owner == _other.m_owner;
    }

    bool IsOwnedBy(const Object* _owner) const { return m_owner == _owner->GetIdentity(); }

private:
    using Key = std::array<uintptr_t, 2>;

    template <class Pointer>
    void SetKey(Pointer _pointer)
    {
        static_assert(sizeof(Pointer) <= sizeof(Key));
        std::memcpy(m_key.data(), &_pointer, sizeof(Pointer));
    }

    std::function<Result(Args...)> m_function;
    Object::Identity m_owner;
    Key m_key{};
};

using Action = Callback<void()>;

extern template class Callback<void()>;

} // namespace Kel
