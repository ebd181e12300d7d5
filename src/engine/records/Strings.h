#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kel {

/// Without the Unicode white space at either end.
std::string_view Trim(std::string_view _text);
/// At every one of the separator characters; empty pieces count.
std::vector<std::string_view> Split(std::string_view _text, std::string_view _separators);
std::string Join(const std::vector<std::string>& _pieces, std::string_view _separator);
std::string ReplaceAll(std::string_view _text, std::string_view _from, std::string_view _to);
/// The length in UTF-16 units, by which nicknames and messages are limited.
int CountUtf16Units(std::string_view _text);

// Numbers are read the same in every language. White space around them and a leading sign are allowed, and in a
// floating-point number "," between groups. The Parse forms throw.
std::optional<int64_t> TryParseLong(std::string_view _text);
std::optional<int> TryParseInt(std::string_view _text);
std::optional<double> TryParseDouble(std::string_view _text);
int64_t ParseLong(std::string_view _text);
int ParseInt(std::string_view _text);
double ParseDouble(std::string_view _text);
float ParseFloat(std::string_view _text);

} // namespace Kel
