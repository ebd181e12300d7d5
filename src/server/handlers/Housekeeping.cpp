#include "server/handlers/Handlers.h"

#include <fmt/format.h>

namespace Kel::Server {

namespace {

constexpr Time RECEIPT_RETENTION = 7 * DAY;
/// The operator's mail keeps the times that the operator gave it.
constexpr std::string_view DEVICE_MAILS = "kind <> 'admin'";

/// The account and its identities remain, so that a sign-in is told that the account is gone.
void Erase(Database& _db, int64_t _account)
{
    for (const std::string table : {"game_rows", "writers", "game_logs", "log_totals", "scores", "nicknames", "mails",
                                    "received_mails", "receipts", "chat_members", "chat_messages"})
        _db.Execute("DELETE FROM " + table + " WHERE account = ?", _account);
    _db.Execute("UPDATE accounts SET is_erased = 1, push_token = '', country = '' WHERE id = ?", _account);
}

/// Deletes the logs that the condition picks, and takes them off their accounts' totals.
void DeleteLogs(Database& _db, const std::string& _condition, int64_t _argument)
{
    // Two servers that did so at once would both take off what only one of them deletes.
    if (_db.IsPostgres())
        _db.Select<std::string>("SELECT pg_advisory_xact_lock(2)");
    _db.Execute("UPDATE log_totals SET row_count = log_totals.row_count - gone.row_count, byte_count = "
                "log_totals.byte_count - gone.byte_count FROM (SELECT account, count(*) AS row_count, sum(" +
                    _db.ByteLength("cells") + ") AS byte_count FROM game_logs WHERE " + _condition +
                    " GROUP BY account) AS gone WHERE log_totals.account = gone.account",
                _argument);
    _db.Execute("DELETE FROM game_logs WHERE " + _condition, _argument);
}

} // namespace

void KeepHouse(Database& _db, Time _now, const LogLimits& _logLimits)
{
    Rankings::SettleIfDue(_db, _now);

    for (const auto& [account] :
         _db.Select<int64_t>("SELECT id FROM accounts WHERE gone_at > 0 AND gone_at < ? AND is_erased = 0 ORDER BY id" +
                                 _db.Lock("accounts"),
                             _now))
        Erase(_db, account);

    // A session's refresh token stays until the next sign-in ends it, so that a client back after a year is told that
    // its session ran out rather than that another device took it.
    _db.Execute("DELETE FROM tokens WHERE expires_at <= ? AND kind <> 'refresh'", _now);
    DeleteLogs(_db, "logged_at < ?", _now - _logLimits.age);
    // Ids rise with every insert, so the newest are those with the highest. The first of those that go is found once,
    // since others may log meanwhile.
    if (_logLimits.rows > 0)
        if (const auto first =
                _db.SelectValue<int64_t>("SELECT id FROM game_logs ORDER BY id DESC LIMIT 1 OFFSET ?", _logLimits.rows))
            DeleteLogs(_db, "id <= ?", *first);
    _db.Execute("DELETE FROM receipts WHERE issued_at < ?", _now - RECEIPT_RETENTION);
    _db.Execute("DELETE FROM received_mails WHERE mail IN (SELECT id FROM mails WHERE expires_at < ?)", _now - DAY);
    _db.Execute("DELETE FROM mails WHERE expires_at < ?", _now - DAY);
}

void MoveBackAhead(Database& _db, std::string_view _table, std::string_view _column, Time _now, Time _back,
                   std::string_view _alongWith, std::string_view _only)
{
    // Only what the wrong clock stamped lies up to the latest time served, which may have been kept a minute short; a
    // stamp beyond that, as a mail put off until a later day, was meant so. None is left ahead of the clock.
    const std::string by = fmt::format("(CASE WHEN {0} - ? > ? THEN {0} - ? ELSE ? END)", _column);
    std::string sql = fmt::format("UPDATE {0} SET {1} = {1} - {2}", _table, _column, by);
    if (!_alongWith.empty())
        sql += fmt::format(", {0} = {0} - {1}", _alongWith, by);
    sql += fmt::format(" WHERE {0} > ? AND {0} <= ?", _column);
    if (!_only.empty())
        sql += fmt::format(" AND {}", _only);
    const Time reach = _now + _back + LATEST_TIME_KEPT_WITHIN;
    if (_alongWith.empty())
        _db.Execute(sql, _now, _back, _now, _back, _now, reach);
    else
        _db.Execute(sql, _now, _back, _now, _back, _now, _back, _now, _back, _now, reach);
}

void MendSetBack(Database& _db, Time _now, Time _back)
{
    Sessions::MendSetBack(_db, _now, _back);
    Rankings::MendSetBack(_db, _now, _back);
    MoveBackAhead(_db, "accounts", "created_at", _now, _back);
    MoveBackAhead(_db, "mails", "sent_at", _now, _back, "expires_at", DEVICE_MAILS);
    for (const auto& [table, column] :
         {std::pair{"game_logs", "logged_at"}, {"receipts", "issued_at"}, {"chat_members", "seen_at"}})
        MoveBackAhead(_db, table, column, _now, _back);
}

void MendMove(Database& _db, Time _now, Time _moved)
{
    Sessions::MendMove(_db, _moved);
    Rankings::MendMove(_db, _now, _moved);
    _db.Execute("UPDATE accounts SET created_at = created_at + ?", _moved);
    _db.Execute(
        fmt::format("UPDATE mails SET sent_at = sent_at + ?, expires_at = expires_at + ? WHERE {}", DEVICE_MAILS),
        _moved, _moved);
    for (const auto& [table, column] :
         {std::pair{"game_logs", "logged_at"}, {"receipts", "issued_at"}, {"chat_members", "seen_at"}})
        _db.Execute(fmt::format("UPDATE {0} SET {1} = {1} + ?", table, column), _moved);
}

} // namespace Kel::Server
