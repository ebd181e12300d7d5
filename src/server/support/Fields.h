#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Kel::Server {

using Json = nlohmann::ordered_json;

// Reading what a client sent. All of these throw a Refusal for what is missing, of the wrong kind or out of bounds.

inline constexpr size_t MAX_KEY_BYTES = 128;

Json ParseBody(const std::string& _text);
const Json& GetMember(const Json& _object, const char* _name);
/// None for a member that is not there: for what a device may not know, which the service can do without.
const Json* FindMember(const Json& _object, const char* _name);
std::string GetText(const Json& _object, const char* _name, size_t _maxBytes = MAX_KEY_BYTES);
/// Hexadecimal digits for exactly that many bytes.
std::string GetHex(const Json& _object, const char* _name, size_t _bytes);
int64_t GetInteger(const Json& _object, const char* _name, int64_t _min, int64_t _max);
/// The number behind a key that the service handed out as a text; 0 for any other text.
int64_t GetKey(const Json& _object, const char* _name);
/// The member "columns": an object of texts and numbers.
const Json& GetColumns(const Json& _object);

} // namespace Kel::Server
