#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kel {

/// The names of one enumeration, read from its declaration.
class EnumNames {
public:
    explicit EnumNames(std::string_view _declaration);

    /// Empty for a value without a name.
    std::string_view NameOf(int _value) const;
    std::optional<int> ValueOf(std::string_view _name) const;
    /// As ValueOf, but takes the number of a named value too.
    std::optional<int> Parse(std::string_view _text) const;

private:
    std::vector<std::pair<std::string_view, int>> m_entries;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T _value)
{
    DeclarationOf(_value);
};

template <NamedEnum E>
const EnumNames& NamesOf()
{
    static const EnumNames names(DeclarationOf(E{}));
    return names;
}

template <NamedEnum E>
std::string_view ToName(E _value)
{
    return NamesOf<E>().NameOf(static_cast<int>(_value));
}

/// From a name or a number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view _text)
{
    const std::optional<int> value = NamesOf<E>().Parse(_text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E _value)
{
    return static_cast<int>(_value);
}

/// The enumerator that many places further on, for keys that are laid out by weapon or by slot.
template <class E>
requires std::is_enum_v<E>
constexpr E Offset(E _base, int _places)
{
    return static_cast<E>(ToInt(_base) + _places);
}

} // namespace Kel

/// Declares an enumeration of one byte, at namespace scope, whose names can be written and read. An enumerator may be
/// given its number: "boss = 10".
#define KEL_ENUM(Name, ...)                                                                                            \
    enum class Name : uint8_t { __VA_ARGS__ };                                                                         \
    constexpr const char* DeclarationOf(Name)                                                                          \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }
