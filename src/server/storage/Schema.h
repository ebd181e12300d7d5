#pragma once

#include "server/storage/Database.h"

namespace Kel::Server {

/// Creates the tables in an empty database, also when several servers start at once. Throws for the tables of a later
/// version. All times in them are milliseconds since 1970 UTC.
void CreateSchema(Database& _database);

} // namespace Kel::Server
