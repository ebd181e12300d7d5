/*
 * Turns the text of an enumerator list into pairs of name and number, then answers lookups either
 * way by walking them in declaration order. The names are views into that text, so it must outlive
 * the object.
 */
#include "engine/records/Enum.h"

#include "engine/records/Strings.h"

namespace Kel {

EnumNames::EnumNames(std::string_view _declaration)
{
    int value = 0;
    for (const std::string_view enumerator : Split(_declaration, ",")) {
        const std::vector<std::string_view> sides = Split(enumerator, "=");
        // A given number moves the count that later enumerators go on from: "a, boss = 10, c"
        // gives 0, 10 and 11.
        if (sides.size() > 1)
            value = ParseInt(sides[1]);
        m_entries.emplace_back(Trim(sides[0]), value++);
    }
}

std::string_view EnumNames::NameOf(int _value) const
{
    for (const auto& [name, value] : m_entries)
        if (value == _value)
            return name;
    return {};
}

std::optional<int> EnumNames::ValueOf(std::string_view _name) const
{
    for (const auto& [name, value] : m_entries)
        if (name == _name)
            return value;
    return std::nullopt;
}

std::optional<int> EnumNames::Parse(std::string_view _text) const
{
    const std::optional<int> number = TryParseInt(_text);
    return number && !NameOf(*number).empty() ? number : ValueOf(Trim(_text));
}

} // namespace Kel
