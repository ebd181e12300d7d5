/*
 * Loads and stores the operator's settings as rows of name and value. One table pairs each stored
 * name with a field, and both directions search it, so they cannot disagree on a name.
 */
#include "server/storage/Settings.h"

namespace Kel::Server {

namespace {

// A field missing here is neither read nor written, without any error. Renaming an entry orphans
// the value stored under the old name.
constexpr std::pair<std::string_view, Settings::Member> NAMES[] = {
    {"latest_version", &Settings::latestVersion},
    {"update_type", &Settings::updateType},
    {"maintenance", &Settings::maintenance},
    {"maintenance_text", &Settings::maintenanceText},
    {"app_id", &Settings::appId},
    {"app_key_hash", &Settings::appKeyHash},
    {"chat_closed", &Settings::chatClosed},
    {"chat_filter", &Settings::chatFilter},
    {"score_ceilings", &Settings::scoreCeilings},
    {"renewed_from", &Settings::renewedFrom},
};

} // namespace

Settings Settings::Read(Database& _database)
{
    // Fields without a row stay empty, and rows with an unknown name are skipped.
    Settings settings;
    for (const auto& [stored, value] : _database.Select<std::string, std::string>("SELECT name, value FROM settings"))
        for (const auto& [name, member] : NAMES)
            if (name == stored)
                settings.*member = value;
    return settings;
}

void Settings::Write(Database& _database, Member _member, std::string_view _value)
{
    for (const auto& [name, member] : NAMES)
        if (member == _member)
            _database.Execute(
                "INSERT INTO settings VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value", name,
                _value);
}

} // namespace Kel::Server
