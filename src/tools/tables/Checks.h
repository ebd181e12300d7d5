#pragma once

#include "game/data/Table.h"
#include "tools/tables/References.h"

namespace Kel::Pack {

/// Throws for a column that the game does not read and for a row with more cells than the header.
void CheckColumns(const TableInfo& _table, std::string_view _text);

/// Reads each of these tables as the game does and checks its rows, then checks what the cells of all the tables name.
/// Each fault is logged as an error; false if there was one.
bool CheckTables(const std::vector<const TableInfo*>& _tables, const TableTexts& _texts);

} // namespace Kel::Pack
