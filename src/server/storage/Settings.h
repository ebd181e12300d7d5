#pragma once

#include "server/storage/Database.h"

namespace Kel::Server {

/// What the operator has switched. A fresh service has none of it, and that is a working state.
struct Settings {
    std::string latestVersion;
    /// "1" for an update that players may put off.
    std::string updateType;
    /// Not empty during maintenance.
    std::string maintenance;
    std::string maintenanceText;
    /// Empty lets every client in.
    std::string appId;
    std::string appKeyHash;
    /// Not empty while the chat is closed.
    std::string chatClosed;
    /// A JSON array, or empty.
    std::string chatFilter;
    /// A JSON object of the highest score that each ranking takes, or empty for the defaults.
    std::string scoreCeilings;
    /// Where the game's own database was set aside, damaged, when this one was begun in its place; empty once an
    /// account has signed in to this one.
    std::string renewedFrom;

    using Member = std::string Settings::*;

    static Settings Read(Database& _database);
    static void Write(Database& _database, Member _member, std::string_view _value);
};

} // namespace Kel::Server
