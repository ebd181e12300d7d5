/*
 * Carries out operator commands by checking their input and then writing settings, charts,
 * notices, mail, coupons, tiers and saves to the shared database. A failed check throws through
 * Require, and values that belong together are written inside one Transact, so that a throw
 * halfway leaves none of them behind. The time given at construction serves as the present
 * throughout. For damaged saves, ListUnreadable finds the rows, and RestoreReadableBackup picks a
 * backup and hands it to Restore, which overwrites the save.
 */
#include "server/admin/Operator.h"

#include "server/admin/Entries.h"
#include "server/handlers/Handlers.h"
#include "server/protocol/Secrets.h"

#include <cinttypes>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Kel::Server {

namespace {

constexpr Time MAIL_LIFETIME = 7 * DAY;
// Restore names this as the writer of the save, so that the player's own installations find that
// another one wrote it.
constexpr std::string_view OPERATOR_INSTALLATION = "operator";

/// Text that is not UTF-8 would make every reply that holds it fail.
void RequireUtf8(const Json& _texts)
{
    try {
        // Only the throw matters, not the text: dump in its default mode raises type_error on the
        // first invalid byte.
        _texts.dump();
    } catch (const Json::type_error&) {
        Require(false, "texts must be UTF-8");
    }
}

/// As a game reads a save row: no text is nothing to read, and anything else must be a JSON object.
bool IsReadable(const Json& _data)
{
    // Null and "" count as readable, while a number, an array or an object stored directly does
    // not. Of the other texts, "{}" passes, and "[1]" or broken JSON fails.
    if (!_data.is_string() || _data.get_ref<const std::string&>().empty())
        return _data.is_null() || _data.is_string();
    return Json::parse(_data.get_ref<const std::string&>(), nullptr, false).is_object();
}

} // namespace

void Operator::SetLatestVersion(const std::string& _version, bool _isOptional)
{
    Require(!_version.empty() && _version.find_first_not_of("0123456789.") == std::string::npos,
            "a version is written like 1.2.0");
    // Version and update type change together, so that no client is told of the new version with
    // the old type.
    m_db.Transact([&] {
        Settings::Write(m_db, &Settings::latestVersion, _version);
        Settings::Write(m_db, &Settings::updateType, _isOptional ? "1" : "2");
    });
}

// Switching off clears the text as well, so an old announcement cannot return with the next
// maintenance. The text is checked in both cases.
void Operator::SetMaintenance(bool _isOn, const std::string& _text)
{
    RequireUtf8(_text);
    m_db.Transact([&] {
        Settings::Write(m_db, &Settings::maintenance, _isOn ? "on" : "");
        Settings::Write(m_db, &Settings::maintenanceText, _isOn ? _text : "");
    });
}

void Operator::SetApplication(const std::string& _id, const std::string& _key)
{
    m_db.Transact([&] {
        Settings::Write(m_db, &Settings::appId, _id);
        // The hash is stored in place of the key, so the key cannot be shown again from the
        // settings.
        Settings::Write(m_db, &Settings::appKeyHash, Protocol::Hash(_key));
    });
}

// The setting is negative: an empty text means open, and the chat handlers refuse on anything
// else.
void Operator::SetChatOpen(bool _isOpen)
{
    Settings::Write(m_db, &Settings::chatClosed, _isOpen ? "" : "closed");
}

// Replaces the whole list. An empty list is stored as "[]", which Chat::Join parses like any
// other.
void Operator::SetChatFilter(const std::vector<std::string>& _words)
{
    Require(std::ranges::count(_words, "") == 0, "a filter word cannot be empty");
    Settings::Write(m_db, &Settings::chatFilter, Json(_words).dump());
}

int64_t Operator::PublishChart(const std::string& _name, const std::string& _rows)
{
    // MakeChart runs before the statement, so a bad chart inserts nothing. Publishing a name again
    // adds another row with its own file id.
    return *m_db.SelectValue<int64_t>("INSERT INTO charts (name, body) VALUES (?, ?) RETURNING file_id", _name,
                                      MakeChart(_name, _rows).dump());
}

int64_t Operator::PublishNotice(const Notice& _notice)
{
    const Time startsAt = _notice.startsAt ? _notice.startsAt : m_now;
    Require(_notice.endsAt > startsAt, "the end must come after the start");
    // The game shows no button for a link that it would not open.
    const std::string& link = _notice.linkUrl;
    const bool hasKnownScheme =
        link.starts_with("https://") || link.starts_with("http://") || link.starts_with("mailto:");
    // Refuses control characters along with the space. The unsigned type keeps bytes of 128 and
    // above from comparing as negative.
    Require(link.empty() || (hasKnownScheme && std::ranges::none_of(link, [](unsigned char _c) { return _c <= ' '; })),
            "a link must be http, https or mailto, without spaces");

    Json fields{{"title", _notice.title}, {"content", _notice.content}, {"author", _notice.author}};
    // Empty texts are left out rather than stored as "". The picture's field name depends on the
    // kind: contentImageKey for an event, imageKey for a notice.
    for (const auto& [name, text] : {std::pair{"linkUrl", _notice.linkUrl},
                                     {"linkButtonName", _notice.linkButtonName},
                                     {_notice.isEvent ? "contentImageKey" : "imageKey", _notice.imageKey},
                                     {"popUpImageKey", _notice.popUpImageKey}})
        if (!text.empty())
            fields[name] = text;
    return *m_db.SelectValue<int64_t>(
        "INSERT INTO notices (kind, is_public, starts_at, ends_at, fields) VALUES (?, ?, ?, ?, ?) RETURNING id",
        _notice.isEvent ? "event" : "notice", !_notice.isPrivate, startsAt, _notice.endsAt, fields.dump());
}

void Operator::RemoveNotice(int64_t _id)
{
    // Relies on Execute giving a false value when no row was deleted.
    Require(m_db.Execute("DELETE FROM notices WHERE id = ?", _id), "there is no such notice or event");
}

void Operator::SendMail(const Letter& _letter)
{
    const Time sentAt = _letter.sentAt ? _letter.sentAt : m_now;
    // The default runs from the sending, not from now: a letter set for three days ahead expires
    // in ten.
    const Time expiresAt = _letter.expiresAt ? _letter.expiresAt : sentAt + MAIL_LIFETIME;
    Require(expiresAt > sentAt, "the mail would expire before it is sent");
    // The braces make one JSON array, so a single dump checks all three texts.
    RequireUtf8({_letter.title, _letter.author, _letter.content});
    // Account 0 addresses everybody. An unknown player or a bad item throws while the letter is
    // being built, before Post is called.
    Mail::Post(m_db, {"admin", _letter.player.empty() ? 0 : FindAccount(_letter.player), _letter.title, _letter.author,
                      _letter.content, MakeItemEntries(_letter.items), sentAt, expiresAt});
}

void Operator::AddCoupon(const Coupon& _coupon)
{
    // The size is in bytes, so a letter outside ASCII takes up more than one of them.
    Require(!_coupon.code.empty() && _coupon.code.size() <= MAX_KEY_BYTES, "a code has 1 to 128 characters");
    Require(_coupon.useLimit > 0, "the limit must be positive");
    // A code that exists is left as it was, with its items and limit; the insert then changes no
    // row, which becomes the complaint.
    Require(m_db.Execute("INSERT INTO coupons VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING", _coupon.code,
                         MakeItemEntries(_coupon.items).dump(), _coupon.expiresAt, _coupon.useLimit),
            "that code exists already");
}

void Operator::SetScoreCeiling(const std::string& _board, double _ceiling)
{
    Require(std::ranges::count(Protocol::RANKING_TABLES, _board) == 1, "no ranking has that name");
    // JSON has no infinity or NaN, and dump would write null in their place.
    Require(std::isfinite(_ceiling) && _ceiling > 0, "a ceiling is a number above 0");
    // All ceilings share one JSON text, so it is read, changed in one entry and written back
    // within a transaction to keep the other boards' values.
    m_db.Transact([&] {
        const std::string stored = Settings::Read(m_db).scoreCeilings;
        Json ceilings = stored.empty() ? Json::object() : Json::parse(stored);
        ceilings[_board] = _ceiling;
        Settings::Write(m_db, &Settings::scoreCeilings, ceilings.dump());
    });
}

// Replaces all tiers, and an empty list leaves none. The deletion comes first, so the checks must
// stay inside the transaction for a bad tier to bring the old ones back.
void Operator::SetTiers(const std::vector<std::string>& _tiers)
{
    m_db.Transact([&] {
        m_db.Execute("DELETE FROM tiers");
        int place = 0;
        int covered = 0;
        for (const std::string& tier : _tiers) {
            int first = 0;
            int last = 0;
            int64_t dia = 0;
            char rest = 0;
            // The widths keep the numbers within their types. The last %c catches trailing text:
            // "4-10:300" fills three values, "4-10:300x" fills four and is refused.
            Require(std::sscanf(tier.c_str(), "%9d-%9d:%15" SCNd64 "%c", &first, &last, &dia, &rest) == 3 && dia > 0,
                    "a tier is written like 4-10:300");
            // After "1-3:500" covered is 3, so "4-10:300" passes and "3-10:300" does not. Gaps are
            // allowed, so "6-10:300" passes too.
            Require((first == 0 && last == 0) || (covered < first && first <= last), "tiers must rise without overlap");
            // Once "0-0" has been given, no first rank can exceed covered, so no numbered tier may
            // follow it.
            covered = first == 0 ? INT32_MAX : last;
            m_db.Execute("INSERT INTO tiers VALUES (?, ?, ?, ?)", ++place, first, last, dia);
        }
    });
}

int64_t Operator::Settle()
{
    int64_t count = 0;
    // Mailing the rewards and resetting the scores must commit together, or a failure between them
    // could reward the same scores twice.
    m_db.Transact([&] { count = Rankings::Settle(m_db, m_now); });
    return count;
}

void Operator::Block(const std::string& _player, const std::string& _reason)
{
    RequireUtf8(_reason);
    m_db.Execute("UPDATE accounts SET block_reason = ? WHERE id = ?", _reason, FindAccount(_player));
}

std::vector<std::string> Operator::ReadLogs(const std::string& _player, const std::string& _type, int64_t _limit)
{
    std::vector<std::string> lines;
    // Only the comparison sign is put into the statement; the type itself is bound. Backups
    // therefore appear only when their type is asked for by name.
    for (const auto& [id, type, loggedAt, cells] : m_db.Select<int64_t, std::string, Time, std::string>(
             std::string("SELECT id, type, logged_at, cells FROM game_logs WHERE account = ? AND type ") +
                 (_type.empty() ? "<>" : "=") + " ? ORDER BY id DESC LIMIT ?",
             FindAccount(_player), _type.empty() ? Protocol::BACKUP_LOG_TYPE : _type, _limit)) {
        Json columns = Json::parse(cells, nullptr, false);
        // Cells that do not parse are shown as text with bad bytes replaced, since dump would
        // throw on them and lose the whole listing.
        if (columns.is_discarded())
            columns = Tables::ToText(cells);
        lines.push_back(Json{{"id", id}, {"type", type}, {"time", ToIso(loggedAt)}, {"columns", columns}}.dump());
    }
    return lines;
}

void Operator::Restore(int64_t _logId)
{
    m_db.Transact([&] {
        // The type is part of the condition, so the id of an ordinary log row is refused.
        const auto backup = m_db.SelectRow<int64_t, std::string>(
            "SELECT account, cells FROM game_logs WHERE id = ? AND type = ?", _logId, Protocol::BACKUP_LOG_TYPE);
        Require(backup.has_value(), "there is no backup with that id");
        const auto& [account, cells] = *backup;

        const Json tables = Json::parse(cells, nullptr, false);
        Require(tables.is_object(), "that backup is no JSON object, and cannot be put back");
        // Ends the sessions in the same transaction as the writes, so that a device still signed
        // in cannot save its old state over the restored one.
        Sessions::EndAll(m_db, account);
        // Save tables missing from the backup keep their present rows. The update time always
        // rises, even under a clock that is behind: a row stamped 1000 becomes 1001 when now is
        // 900, and 2000 when now is 2000.
        for (const auto& [table, data] : tables.items())
            if (Tables::IsSaveTable(table))
                m_db.Execute("INSERT INTO game_rows VALUES (?, ?, ?, ?, ?) ON CONFLICT (account, table_name) "
                             "DO UPDATE SET cells = excluded.cells, updated_at = CASE WHEN game_rows.updated_at < "
                             "excluded.updated_at THEN excluded.updated_at ELSE game_rows.updated_at + 1 END",
                             account, table, m_now, m_now, Json{{"data", data}}.dump());
        Tables::NoteWriter(m_db, account, OPERATOR_INSTALLATION, m_now);
    });
}

std::vector<std::string> Operator::ListUnreadable(const std::string& _player)
{
    // Account 0 switches off the filter in the query below.
    const int64_t account = _player.empty() ? 0 : FindAccount(_player);
    std::vector<std::string> lines;
    for (const auto& [gamerId, nickname, table, updatedAt, cells] :
         m_db.Select<std::string, std::string, std::string, Time, std::string>(
             "SELECT a.gamer_id, COALESCE(n.nickname, ''), r.table_name, r.updated_at, r.cells FROM game_rows r "
             "JOIN accounts a ON a.id = r.account LEFT JOIN nicknames n ON n.account = r.account "
             "WHERE ? = 0 OR r.account = ? ORDER BY r.account, r.table_name",
             account, account)) {
        // A row is listed when its cells do not read as an object, or when its data fails
        // IsReadable. Missing data counts as null and is not listed.
        const std::optional<Json> columns = Tables::ReadCells(cells);
        if (Tables::IsSaveTable(table) && (!columns || !IsReadable(columns->value("data", Json()))))
            lines.push_back(
                Json{{"gamerId", gamerId}, {"player", nickname}, {"table", table}, {"time", ToIso(updatedAt)}}.dump());
    }
    return lines;
}

Operator::Repair Operator::RestoreReadableBackup(const std::string& _player)
{
    Repair repair;
    // Goes from the newest backup to the oldest and stops at the first whose save tables all pass,
    // so the player loses as little progress as possible.
    for (const auto& [id, cells] :
         m_db.Select<int64_t, std::string>("SELECT id, cells FROM game_logs WHERE account = ? AND type = ? ORDER BY "
                                           "id DESC",
                                           FindAccount(_player), Protocol::BACKUP_LOG_TYPE)) {
        const Json tables = Json::parse(cells, nullptr, false);
        if (!tables.is_object()) {
            repair.passedOver.push_back(fmt::format("backup {}, which is no JSON object", id));
            continue;
        }
        std::vector<std::string> unreadable;
        for (const auto& [table, data] : tables.items())
            if (Tables::IsSaveTable(table) && !IsReadable(data))
                unreadable.push_back(table);
        if (unreadable.empty()) {
            // Restore reads the backup again by its id and does all the writing in its own
            // transaction; nothing is written for those passed over.
            Restore(id);
            repair.restored = id;
            return repair;
        }
        repair.passedOver.push_back(fmt::format("backup {}, whose {} cannot be read", id, fmt::join(unreadable, ", ")));
    }
    // Reached only when no backup was restored, and always throws, so the return below serves only
    // the compiler.
    Require(false, fmt::format("no backup of \"{}\" can be read in every table{}{}", _player,
                               repair.passedOver.empty() ? "" : ": ", fmt::join(repair.passedOver, "; ")));
    return repair;
}

// Tries the name as gamer id and as nickname at once; UNION merges the two hits when both lead to
// the same account. Unknown names throw, so callers need no check of their own.
int64_t Operator::FindAccount(const std::string& _player)
{
    const auto account = m_db.SelectValue<int64_t>(
        "SELECT id FROM accounts WHERE gamer_id = ? UNION SELECT account FROM nicknames WHERE nickname = ?", _player,
        _player);
    Require(account.has_value(), "there is no player \"" + _player + "\"");
    return *account;
}

} // namespace Kel::Server
