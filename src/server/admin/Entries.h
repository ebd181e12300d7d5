#pragma once

#include "server/support/Fields.h"

namespace Kel::Server {

// Turning an operator's input into what clients read. All throw std::invalid_argument for what a client would skip.

/// From "dia:100" and "105:1".
Json MakeItemEntries(const std::vector<std::string>& _items);
/// From a JSON array of objects with plain cells, to {"rows": [...]} with typed ones.
Json MakeChart(const std::string& _name, const std::string& _rows);

void Require(bool _condition, const std::string& _complaint);

} // namespace Kel::Server
