#pragma once

#include <string>
#include <string_view>

namespace Kel::Protocol {

inline constexpr size_t ID_BYTES = 16;
inline constexpr size_t SECRET_BYTES = 32;

/// From the system's source of randomness, in hexadecimal.
std::string RandomHex(size_t _bytes);
bool IsHex(std::string_view _text, size_t _bytes);
/// SHA-256 in hexadecimal. Secrets here are long and random, so they need neither salt nor stretching.
std::string Hash(std::string_view _secret);

} // namespace Kel::Protocol
