/*
 * Brings a database to the current layout. An empty one gets the whole list of statements, one at
 * version 1 gets the totals of its logs added, and a current one is left as it is. The number in
 * schema_version decides between these paths. Everything runs in one transaction, so a failure
 * part way leaves neither half a set of tables nor a wrong number behind. The same SQL serves
 * SQLite and PostgreSQL; the numbered key, the byte count and the start-up lock are what differ.
 */
#include "server/storage/Schema.h"

#include <fmt/format.h>

namespace Kel::Server {

namespace {

// Editing STATEMENTS alone reaches only databases created afterwards, because one that has a
// version returns before that list is run. A change of layout therefore needs this number raised
// and an upgrade step in CreateSchema too.
constexpr int64_t SCHEMA_VERSION = 2;

/// What each account keeps of the game's logs, which an insert would otherwise have to sum up.
constexpr const char* LOG_TOTALS =
    "CREATE TABLE log_totals (account BIGINT PRIMARY KEY, row_count BIGINT NOT NULL, byte_count BIGINT NOT NULL)";

// {key} is a primary key that the database numbers, never using a number again.
constexpr const char* STATEMENTS[] = {
    "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)",

    // A sign-in raises "session", which ends the tokens of the one before.
    R"(CREATE TABLE accounts (id {key}, gamer_id TEXT NOT NULL UNIQUE, created_at BIGINT NOT NULL,
           session BIGINT NOT NULL DEFAULT 0, installation TEXT NOT NULL DEFAULT '', country TEXT NOT NULL DEFAULT '',
           push_token TEXT NOT NULL DEFAULT '', block_reason TEXT NOT NULL DEFAULT '',
           gone_at BIGINT NOT NULL DEFAULT 0, is_erased BIGINT NOT NULL DEFAULT 0))",
    R"(CREATE TABLE identities (provider TEXT NOT NULL, subject TEXT NOT NULL, secret_hash TEXT NOT NULL,
           account BIGINT NOT NULL, PRIMARY KEY (provider, subject)))",
    "CREATE INDEX identities_by_account ON identities (account)",
    R"(CREATE TABLE tokens (hash TEXT PRIMARY KEY, kind TEXT NOT NULL, account BIGINT NOT NULL,
           session BIGINT NOT NULL, expires_at BIGINT NOT NULL))",
    "CREATE INDEX tokens_by_account ON tokens (account)",
    "CREATE TABLE nicknames (nickname TEXT PRIMARY KEY, account BIGINT NOT NULL UNIQUE)",

    R"(CREATE TABLE game_rows (account BIGINT NOT NULL, table_name TEXT NOT NULL, created_at BIGINT NOT NULL,
           updated_at BIGINT NOT NULL, cells TEXT NOT NULL, PRIMARY KEY (account, table_name)))",
    R"(CREATE TABLE writers (account BIGINT NOT NULL, installation TEXT NOT NULL, written_at BIGINT NOT NULL,
           PRIMARY KEY (account, installation)))",
    R"(CREATE TABLE game_logs (id {key}, account BIGINT NOT NULL, type TEXT NOT NULL, logged_at BIGINT NOT NULL,
           cells TEXT NOT NULL))",
    "CREATE INDEX game_logs_by_account ON game_logs (account, id)",
    "CREATE INDEX game_logs_by_age ON game_logs (logged_at)",
    LOG_TOTALS,

    "CREATE TABLE charts (file_id {key}, name TEXT NOT NULL, body TEXT NOT NULL)",
    R"(CREATE TABLE notices (id {key}, kind TEXT NOT NULL, is_public BIGINT NOT NULL, starts_at BIGINT NOT NULL,
           ends_at BIGINT NOT NULL, fields TEXT NOT NULL))",

    // "score_text" is the score with every digit, which SQLite would not give back.
    R"(CREATE TABLE scores (board TEXT NOT NULL, account BIGINT NOT NULL, score DOUBLE PRECISION NOT NULL,
           score_text TEXT NOT NULL, playerinfo TEXT NOT NULL, scored_at BIGINT NOT NULL,
           PRIMARY KEY (board, account)))",
    "CREATE INDEX scores_by_rank ON scores (board, score DESC, scored_at, account)",
    "CREATE TABLE tiers (place BIGINT PRIMARY KEY, start_rank BIGINT NOT NULL, end_rank BIGINT NOT NULL, dia BIGINT "
    "NOT NULL)",
    R"(INSERT INTO tiers VALUES (1, 1, 1, 1000), (2, 2, 2, 700), (3, 3, 3, 500), (4, 4, 10, 300), (5, 11, 100, 200),
           (6, 0, 0, 100))",
    "CREATE TABLE settlements (day BIGINT PRIMARY KEY)",

    // Mail for account 0 goes to everybody.
    R"(CREATE TABLE mails (id {key}, kind TEXT NOT NULL, account BIGINT NOT NULL, title TEXT NOT NULL,
           author TEXT NOT NULL, content TEXT NOT NULL, items TEXT NOT NULL, sent_at BIGINT NOT NULL,
           expires_at BIGINT NOT NULL))",
    "CREATE INDEX mails_by_account ON mails (account, kind)",
    "CREATE TABLE received_mails (account BIGINT NOT NULL, mail BIGINT NOT NULL, PRIMARY KEY (account, mail))",
    "CREATE TABLE coupons (code TEXT PRIMARY KEY, items TEXT NOT NULL, expires_at BIGINT NOT NULL, uses_left BIGINT "
    "NOT NULL)",
    "CREATE TABLE used_coupons (account BIGINT NOT NULL, code TEXT NOT NULL, PRIMARY KEY (account, code))",
    R"(CREATE TABLE receipts (account BIGINT NOT NULL, request_id TEXT NOT NULL, reply TEXT NOT NULL,
           issued_at BIGINT NOT NULL, PRIMARY KEY (account, request_id)))",

    "CREATE TABLE chat_channels (channel TEXT PRIMARY KEY, last_number BIGINT NOT NULL)",
    "CREATE TABLE chat_members (account BIGINT PRIMARY KEY, channel TEXT NOT NULL, seen_at BIGINT NOT NULL)",
    "CREATE INDEX chat_members_by_channel ON chat_members (channel)",
    R"(CREATE TABLE chat_messages (channel TEXT NOT NULL, number BIGINT NOT NULL, account BIGINT NOT NULL,
           nickname TEXT NOT NULL, message TEXT NOT NULL, PRIMARY KEY (channel, number)))",
};

} // namespace

void CreateSchema(Database& _database)
{
    _database.Transact([&] {
        // Two servers starting together could otherwise both find no version and both create the
        // tables. PostgreSQL holds this lock until the transaction ends, so the second server
        // waits here until the first has finished.
        if (_database.IsPostgres())
            _database.Select<std::string>("SELECT pg_advisory_xact_lock(1)");
        _database.Execute("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
        // Empty for a new database. An empty optional compares less than every number and equal to
        // none, so both tests below are false for it and it goes on to the full creation.
        const auto version = _database.SelectValue<int64_t>("SELECT version FROM schema_version");
        if (version > SCHEMA_VERSION)
            throw std::runtime_error("the database belongs to a later version of the service");
        // Version 1 has game_logs but no totals, so they are counted once from the logs already
        // there.
        if (version == 1) {
            _database.Execute(LOG_TOTALS);
            // An account with two logs of 10 and 30 bytes gets the row (account, 2, 40), and one
            // without logs gets no row. The values go in by position, so they must follow the
            // column order of LOG_TOTALS.
            _database.Execute("INSERT INTO log_totals SELECT account, count(*), sum(" + _database.ByteLength("cells") +
                              ") FROM game_logs GROUP BY account");
            // Left at 1, the next start would upgrade again and fail on a table that already
            // exists.
            _database.Execute("UPDATE schema_version SET version = ?", SCHEMA_VERSION);
        }
        // This also ends the upgrade: version still holds the 1 that was read, so the full list is
        // not run over existing tables.
        if (version)
            return;

        // A plain INTEGER PRIMARY KEY in SQLite may give a new row the number of a deleted last
        // one; AUTOINCREMENT prevents that. BIGSERIAL draws from a sequence, which does not go
        // back when rows are deleted.
        const char* key = _database.IsPostgres() ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
        // Every statement is a fmt pattern, so a literal brace in it would have to be doubled.
        // Those without {key} simply ignore the argument. The order matters as well: an index
        // comes after its table.
        for (const char* statement : STATEMENTS)
            _database.Execute(fmt::format(fmt::runtime(statement), fmt::arg("key", key)));
        _database.Execute("INSERT INTO schema_version VALUES (?)", SCHEMA_VERSION);
    });
}

} // namespace Kel::Server
