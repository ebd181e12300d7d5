#pragma once

#include <string>
#include <vector>

namespace Kel::Pack {

/// Writes a PNG of the packed sprites whose names start with one of the prefixes, each in a labelled cell of that size.
/// The parts of figures are left out unless a prefix has the "#".
void WriteContactSheet(const std::vector<std::string>& _prefixes, int _cellSize, const std::string& _file);

} // namespace Kel::Pack
