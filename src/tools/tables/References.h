#pragma once

#include <map>
#include <string>
#include <vector>

namespace Kel::Pack {

/// Tables as the game reads them, by file name.
using TableTexts = std::map<std::string, std::string, std::less<>>;

/// A fault, with table, line, row and column, for each cell that names a row of another table, a text or an item that
/// is not there, and for each id column of which the packer does not know what it names.
std::vector<std::string> FindBrokenReferences(const TableTexts& _tables);

} // namespace Kel::Pack
