/*
 * Answers the requests that read, insert and update an account's game rows and that add its logs.
 * A request passes through the small checks first, which throw a Refusal for a bad table, owner or
 * size, and only then reaches the database. Rows are keyed by account, table and creation time,
 * and their columns are stored as one JSON text. Writes to save tables also go through NoteWriter,
 * which records the installation that wrote last.
 */
#include "server/handlers/Handlers.h"

#include <fmt/format.h>

namespace Kel::Server::Tables {

namespace {

constexpr size_t MAX_SAVE_ROW_BYTES = 1 << 20;
/// For profiles, ranking rows and ordinary log rows.
constexpr size_t MAX_SMALL_ROW_BYTES = 8 << 10;

// Lets through only the save tables, the profile table and the ranking tables, so later code can
// choose limits and rights by name without meeting an unknown one.
std::string GetTable(const Json& _object)
{
    std::string table = GetText(_object, "table");
    if (!IsSaveTable(table) && table != Protocol::PROFILE_TABLE &&
        std::ranges::count(Protocol::RANKING_TABLES, table) == 0)
        throw Refusal::NotFound("table not found");
    return table;
}

// The limit applies to the columns dumped again as JSON, not to the bytes that arrived. A text of
// exactly `_maxBytes` still passes.
std::string GetCells(const Json& _object, size_t _maxBytes)
{
    std::string cells = GetColumns(_object).dump();
    if (cells.size() > _maxBytes)
        throw Refusal::TooLarge();
    return cells;
}

std::string GetRowCells(const Json& _object, const std::string& _table)
{
    return GetCells(_object, IsSaveTable(_table) ? MAX_SAVE_ROW_BYTES : MAX_SMALL_ROW_BYTES);
}

// A string "abc" becomes {"S": "abc"}. Anything else is kept as its JSON text under N, so 12
// becomes {"N": "12"} and true becomes {"N": "true"}.
Json ToTypedCell(const Json& _value)
{
    return _value.is_string() ? Json{{"S", _value}} : Json{{"N", _value.dump()}};
}

/// Adds the log to the account's totals, or refuses it beyond them. Every kind counts, the backups most of all.
void CountLog(Context& _context, int64_t _bytes)
{
    const LogLimits& limits = _context.logLimits;
    // The WHERE guards only the update of an existing total, so an account's first log needs the
    // two checks in front. With accountRows at 3, a total of 2 rows becomes 3; the next log finds
    // 3 < 3 false, no row is returned, and it counts as refused with the totals unchanged.
    const bool isCounted =
        _bytes <= limits.accountBytes && limits.accountRows > 0 &&
        _context.db.SelectValue<int64_t>(
            "INSERT INTO log_totals VALUES (?, 1, ?) ON CONFLICT (account) DO UPDATE SET row_count = "
            "log_totals.row_count + 1, byte_count = log_totals.byte_count + excluded.byte_count WHERE "
            "log_totals.row_count < ? AND log_totals.byte_count + excluded.byte_count <= ? RETURNING row_count",
            _context.account, _bytes, limits.accountRows, limits.accountBytes);
    if (!isCounted)
        throw Refusal(413, "ServerErrorException",
                      fmt::format("game logs full: an account keeps {} of them and {} bytes at most",
                                  limits.accountRows, limits.accountBytes));
}

/// Returns the row's new time, which is later than its last even if the clock is not.
Time UpdateRow(Context& _context, const std::string& _table, const Json& _update)
{
    if (GetKey(_update, "owner") != _context.account)
        throw Refusal(403, "ForbiddenException", "Forbidden row of another owner");
    // With a stored time of 100, a clock at 105 gives 105, while one at 100 or 90 gives 101. An
    // inDate that does not parse becomes -1, which is meant to match no row and so ends in the
    // refusal below.
    const auto updatedAt = _context.db.SelectValue<Time>(
        "UPDATE game_rows SET cells = ?, updated_at = CASE WHEN updated_at < ? THEN ? ELSE updated_at + 1 END "
        "WHERE account = ? AND table_name = ? AND created_at = ? RETURNING updated_at",
        GetRowCells(_update, _table), _context.now, _context.now, _context.account, _table,
        ParseIso(GetText(_update, "inDate")).value_or(-1));
    if (!updatedAt)
        throw Refusal::NotFound("gameInfo not found");
    return *updatedAt;
}

} // namespace

Json Read(Context& _context)
{
    const std::string table = GetTable(_context.body);
    // Without an owner the caller's own rows are read. Another account's rows can be read from the
    // profile table alone.
    const int64_t owner = _context.body.contains("owner") ? GetKey(_context.body, "owner") : _context.account;
    if (owner != _context.account && table != Protocol::PROFILE_TABLE)
        throw Refusal(403, "ForbiddenException", "Forbidden private table");

    Json rows = Json::array();
    for (const auto& [createdAt, updatedAt, cells] : _context.db.Select<Time, Time, std::string>(
             "SELECT created_at, updated_at, cells FROM game_rows WHERE account = ? AND table_name = ?", owner,
             table)) {
        // A damaged row is still one: its owner's game says whom to ask, and a device with its own copy puts that back.
        const std::optional<Json> whole = ReadCells(cells);
        Json row = whole ? *whole : Json{{"data", ToText(cells)}};
        // These three replace columns of the same name in the stored cells. They are set before
        // the loop so that they are typed like the rest.
        row["inDate"] = ToIso(createdAt);
        row["updatedAt"] = ToIso(updatedAt);
        row["owner_inDate"] = std::to_string(owner);
        for (Json& cell : row)
            cell = ToTypedCell(cell);
        // Added after the loop because it is typed already; ToTypedCell would wrap the whole
        // object as text under N.
        if (!whole)
            row[std::string(Protocol::DAMAGED_COLUMN)] = {{"BOOL", true}};
        rows.push_back(std::move(row));
    }
    return {{"rows", std::move(rows)}};
}

Json Insert(Context& _context)
{
    const std::string table = GetTable(_context.body);
    // A conflicting insert changes nothing, so a repeated request keeps the old cells, notes no
    // writer and gets the existing row's creation time below.
    const bool isNew =
        _context.db.Execute("INSERT INTO game_rows VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING", _context.account,
                            table, _context.now, _context.now, GetRowCells(_context.body, table));
    if (isNew && IsSaveTable(table))
        NoteWriter(_context.db, _context.account, _context.installation, _context.now);
    const auto createdAt = _context.db.SelectValue<Time>(
        "SELECT created_at FROM game_rows WHERE account = ? AND table_name = ?", _context.account, table);
    return {{"inDate", ToIso(*createdAt)}};
}

Json Update(Context& _context)
{
    const Json& updates = GetMember(_context.body, "updates");
    if (!updates.is_array() || updates.empty() || updates.size() > Protocol::MAX_TRANSACTION_UPDATES)
        throw Refusal::BadParameter("bad updates: one to ten are allowed");

    // Starts as null and turns into an object at the first assignment, which the check for an
    // empty list guarantees. Two updates of one table leave the later time.
    Json times;
    bool isSave = false;
    for (const Json& update : updates) {
        const std::string table = GetTable(update);
        times[table] = ToIso(UpdateRow(_context, table, update));
        isSave |= IsSaveTable(table);
    }
    // Noted once after the loop, however many save tables were updated.
    if (isSave)
        NoteWriter(_context.db, _context.account, _context.installation, _context.now);
    return {{"updatedAt", std::move(times)}};
}

Json InsertLog(Context& _context)
{
    const std::string type = GetText(_context.body, "type");
    const size_t maxBytes = type == Protocol::BACKUP_LOG_TYPE ? Protocol::MAX_BODY_BYTES : MAX_SMALL_ROW_BYTES;
    const std::string cells = GetCells(_context.body, maxBytes);
    // Counted before the log is stored, so a log beyond the totals is refused without being
    // inserted.
    CountLog(_context, static_cast<int64_t>(cells.size()));
    _context.db.Execute("INSERT INTO game_logs (account, type, logged_at, cells) VALUES (?, ?, ?, ?)", _context.account,
                        type, _context.now, cells);
    return Json::object();
}

bool IsSaveTable(std::string_view _table)
{
    // The binary search needs SAVE_TABLES in ascending order; a name added out of order may not be
    // found.
    return std::ranges::binary_search(Protocol::SAVE_TABLES, _table);
}

std::optional<Json> ReadCells(const std::string& _cells)
{
    // With exceptions turned off, broken text parses to a discarded value. That is no object, and
    // neither is valid JSON such as [1], so both return nullopt.
    Json cells = Json::parse(_cells, nullptr, false);
    return cells.is_object() ? std::optional(std::move(cells)) : std::nullopt;
}

// Gives the stored text as one JSON string, not as parsed cells. Bytes that are not UTF-8 are
// replaced on the way, since dumping them later with the default handler would throw.
Json ToText(const std::string& _stored)
{
    return Json::parse(Json(_stored).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void NoteWriter(Database& _db, int64_t _account, std::string_view _installation, Time _now)
{
    // Later than every earlier write, so that the others see a change even when servers' clocks disagree.
    const Time last = *_db.SelectValue<Time>("SELECT max(written_at) FROM writers WHERE account = ?", _account);
    // An installation has one row, whose time is replaced. If the account's latest write by any
    // installation is 100, a clock at 90 stores 101 and one at 105 stores 105.
    _db.Execute("INSERT INTO writers VALUES (?, ?, ?) "
                "ON CONFLICT (account, installation) DO UPDATE SET written_at = excluded.written_at",
                _account, _installation, std::max(_now, last + 1));
}

} // namespace Kel::Server::Tables
