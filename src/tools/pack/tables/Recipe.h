#pragma once

#include <string>

namespace Kel::Pack {

/// Turns a table with repeated lines and formulas (docs/data.md) into a plain one. Throws with the line of a fault.
std::string ExpandRecipe(std::string_view _source);

} // namespace Kel::Pack
