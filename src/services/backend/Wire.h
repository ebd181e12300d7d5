#pragma once

#include "services/backend/Calls.h"

#include <nlohmann/json.hpp>

/// For the client's own source files: between texts and JSON values.
namespace Kel::Wire {

using Value = nlohmann::ordered_json;

/// Bytes that are no UTF-8 become replacement characters.
inline Call MakeCall(std::string_view _operation, const Value& _body = Value::object())
{
    return {_operation, _body.dump(-1, ' ', false, Value::error_handler_t::replace)};
}

/// An empty object for a text that is none.
inline Value ParseObject(const std::string& _text)
{
    Value value = Value::parse(_text, nullptr, false);
    return value.is_object() ? value : Value::object();
}

/// Empty for a member that is missing or no text.
inline std::string GetText(const Value& _object, const char* _name)
{
    const auto member = _object.find(_name);
    return member != _object.end() && member->is_string() ? member->get<std::string>() : "";
}

} // namespace Kel::Wire
