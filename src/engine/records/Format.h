#pragma once

#include "engine/records/Enum.h"

#include <concepts>
#include <initializer_list>
#include <string>

namespace Kel {

/// One argument of Format: a text, a number, a named enumerator, or a class whose ToString gives a decimal number.
class FormatArgument {
public:
    FormatArgument(std::string _text) : m_text(std::move(_text)) {}
    FormatArgument(std::string_view _text) : m_text(_text) {}
    FormatArgument(const char* _text) : m_text(_text) {}
    FormatArgument(std::integral auto _number) : m_text(std::to_string(_number)), m_isNumber(true) {}
    FormatArgument(float _number);
    FormatArgument(double _number);
    FormatArgument(NamedEnum auto _value) : m_text(ToName(_value)) {}
    template <class Number>
    requires requires(const Number& _number) { Number::Parse(_number.ToString()); }
    FormatArgument(const Number& _number) : m_text(_number.ToString()), m_isNumber(true) {}

    /// A text ignores the pattern.
    std::string Apply(std::string_view _pattern) const;

private:
    std::string m_text;
    bool m_isNumber = false;
};

std::string FormatList(std::string_view _format, std::initializer_list<FormatArgument> _arguments);

/// Fills "{0}", "{1:N2}", "{0:F1}", "{0:D2}", "{0:#,#0}", "{0:0.##}"; "{{" and "}}" are braces. Halves round away from
/// zero. Throws for a malformed format and for a placeholder without an argument.
template <class... Args>
std::string Format(std::string_view _format, const Args&... _arguments)
{
    return FormatList(_format, {FormatArgument(_arguments)...});
}

} // namespace Kel
