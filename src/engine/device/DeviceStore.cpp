/*
 * Keeps string pairs in memory and mirrors them to an SQLite table. Reads are answered from the
 * map; writes change the map and note the key, and Commit later carries the noted keys to the file
 * in one transaction. Flush only marks that the next commit has to sync. A commit that fails
 * leaves the keys noted, so a later one takes them again. Everything works on one static store
 * without a mutex, so the calls belong on one thread.
 */
#include "engine/device/DeviceStore.h"

#include "engine/core/Log.h"
#include "engine/records/Strings.h"
#include "sqlite/SqliteFile.h"

#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace Kel {

namespace fs = std::filesystem;

namespace {

// Counted in calls of Commit: after a failure 60 of them return early and the 61st tries again,
// unless Flush ends the wait.
constexpr int FRAMES_BETWEEN_RETRIES = 60;

// Takes the code along with the message, because Open tells a damaged file from other failures by
// it. Both are read at once, before another call on the connection replaces them.
struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* _database)
        : runtime_error(sqlite3_errmsg(_database)), code(sqlite3_errcode(_database))
    {
    }
    int code;
};

struct Store {
    std::map<std::string, std::string, std::less<>> values;
    // Names only: the value is looked up at the commit, and a key that is missing from the values
    // by then stands for a deletion.
    std::set<std::string, std::less<>> changedKeys;
    std::string folder;
    std::string failure;
    sqlite3* database = nullptr;
    int lock = -1;
    int framesUntilRetry = 0;
    bool isSyncDue = false;
} store;

/// Runs one statement, and hands each row of its result to the reader.
void Execute(const char* _sql, std::initializer_list<std::string_view> _arguments = {},
             void (*_read)(sqlite3_stmt*) = nullptr)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(store.database, _sql, -1, &raw, nullptr) != SQLITE_OK)
        throw DatabaseError(store.database);
    // Owns the statement from here on, so that it is finalised also when a step fails and throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);

    int position = 0;
    // SQLITE_STATIC means that SQLite keeps no copy: the arguments must outlive the statement, as
    // they do when the caller names them in the call. Parameters count from 1, hence the increment
    // first.
    for (const std::string_view argument : _arguments)
        sqlite3_bind_text(raw, ++position, argument.data(), static_cast<int>(argument.size()), SQLITE_STATIC);
    int status = SQLITE_OK;
    while ((status = sqlite3_step(raw)) == SQLITE_ROW)
        if (_read)
            _read(raw);
    if (status != SQLITE_DONE)
        throw DatabaseError(store.database);
}

std::string ReadColumn(sqlite3_stmt* _row, int _column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_row, _column));
    // The length is asked for after the text, since fetching the text may convert the column and
    // change its size. A null column reads as an empty string.
    return text ? std::string(text, sqlite3_column_bytes(_row, _column)) : std::string();
}

/// Makes the file if it is missing, for its owner's eyes only.
int OpenPrivately(const fs::path& _file)
{
    const int descriptor = open(_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("Cannot write to {}: {}.", _file.string(), std::strerror(errno)));
    return descriptor;
}

void Lock(const fs::path& _folder)
{
    std::error_code error;
    // True only if a folder was made, so one that was there before keeps its permissions.
    if (fs::create_directories(_folder, error))
        fs::permissions(_folder, fs::perms::owner_all, error);
    if (error)
        throw std::runtime_error(fmt::format("Cannot make the folder {}: {}.", _folder.string(), error.message()));

    store.lock = OpenPrivately(_folder / "lock");
    // Fails at once instead of waiting for the other holder. The lock lasts as long as the
    // descriptor is open, which is why it is kept in the store; when the process dies, the system
    // releases it.
    if (flock(store.lock, LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error(fmt::format("The game is already running on {}. Close it, or choose another folder "
                                             "with --home.",
                                             _folder.string()));
}

void Load(const fs::path& _file)
{
    // Makes the file with narrow permissions before SQLite would make it with wider ones. It is
    // closed before SQLite opens the file, because closing a descriptor later would drop the POSIX
    // locks that this process holds on it.
    close(OpenPrivately(_file));
    if (sqlite3_open(_file.c_str(), &store.database) != SQLITE_OK)
        throw DatabaseError(store.database);
    Execute("PRAGMA journal_mode = WAL");
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // A first try on a damaged file may have read some rows before it failed.
    store.values.clear();
    Execute("SELECT key, value FROM prefs", {},
            [](sqlite3_stmt* _row) { store.values[ReadColumn(_row, 0)] = ReadColumn(_row, 1); });
}

void SetAside(const fs::path& _file)
{
    // Closing the last connection would otherwise write the log back into the damaged file and
    // delete it.
    sqlite3_db_config(store.database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(std::exchange(store.database, nullptr));
    const std::string aside = SqliteFile::SetAside(_file.string());
    Log::Warning(fmt::format("The saved data is damaged. It is kept as {}, and a new file is started.", aside));
}

void WriteChanges()
{
    // SQLite does not change this setting inside a transaction, so it comes before BEGIN. With a
    // write-ahead log, NORMAL commits without syncing, and a power cut may cost the latest
    // commits; FULL syncs the log at each commit.
    Execute(store.isSyncDue ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    Execute("BEGIN IMMEDIATE");
    // A key set and deleted within one frame is noted but has no value, so it ends in a DELETE,
    // which does nothing if the row was never there.
    for (const std::string& key : store.changedKeys) {
        if (const auto value = store.values.find(key); value != store.values.end())
            Execute("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, value->second});
        else
            Execute("DELETE FROM prefs WHERE key = ?", {key});
    }
    Execute("COMMIT");
    // A commit without changes syncs nothing, but earlier frames may not be on the disk yet.
    if (store.isSyncDue && store.changedKeys.empty())
        Execute("PRAGMA wal_checkpoint");
}

} // namespace

void DeviceStore::Open(const std::string& _folder)
{
    // Also drops values that were set while no folder was open.
    Close();
    const fs::path file = fs::path(_folder) / "device.sqlite";
    try {
        Lock(_folder);
        try {
            Load(file);
        } catch (const DatabaseError& error) {
            if (!SqliteFile::IsDamage(error.code))
                throw std::runtime_error(fmt::format("Cannot open {}: {}.", file.string(), error.what()));
            SetAside(file);
            Load(file);
        }
    } catch (...) {
        // The folder's name is still empty here, so this closes the database and the lock without
        // trying to flush.
        Close();
        throw;
    }
    // Set last: a name that is not empty tells Close that there is an opened store to flush.
    store.folder = _folder;
}

void DeviceStore::Close()
{
    if (!store.folder.empty())
        FlushNow();
    // Closed before the lock is released, so that no other process gets in while SQLite is
    // finishing. A null database is ignored.
    sqlite3_close(store.database);
    if (store.lock >= 0)
        close(store.lock);
    store = {};
}

const std::string& DeviceStore::Folder()
{
    return store.folder;
}

bool DeviceStore::HasKey(std::string_view _key)
{
    return store.values.contains(_key);
}

std::string DeviceStore::GetString(std::string_view _key, std::string_view _default)
{
    const auto value = store.values.find(_key);
    return value == store.values.end() ? std::string(_default) : value->second;
}

int DeviceStore::GetInt(std::string_view _key, int _default)
{
    return TryParseInt(GetString(_key)).value_or(_default);
}

void DeviceStore::SetString(std::string_view _key, std::string_view _value)
{
    const auto [entry, isNew] = store.values.try_emplace(std::string(_key));
    // An equal value costs no write, but a new key is noted even when its value is empty.
    if (!isNew && entry->second == _value)
        return;
    entry->second = _value;
    store.changedKeys.emplace(_key);
}

void DeviceStore::SetInt(std::string_view _key, int _value)
{
    SetString(_key, std::to_string(_value));
}

void DeviceStore::DeleteKey(std::string_view _key)
{
    if (store.values.erase(std::string(_key)) > 0)
        store.changedKeys.emplace(_key);
}

void DeviceStore::DeleteAll()
{
    // The emptied map turns each noted key into a deletion, unless the key is set again before the
    // commit.
    for (const auto& [key, value] : std::exchange(store.values, {}))
        store.changedKeys.insert(key);
}

void DeviceStore::Flush()
{
    store.isSyncDue = true;
    store.framesUntilRetry = 0;
}

void DeviceStore::FlushNow()
{
    Flush();
    Commit();
}

void DeviceStore::Commit()
{
    // The countdown comes last, so it runs only while something is waiting to be written. At 0 the
    // commit goes ahead and the counter is left at -1, until the outcome sets it to 0 or 60.
    if (!store.database || (store.changedKeys.empty() && !store.isSyncDue) || store.framesUntilRetry-- > 0)
        return;
    try {
        WriteChanges();
        store.changedKeys.clear();
        store.failure.clear();
        store.isSyncDue = false;
        store.framesUntilRetry = 0;
    } catch (const DatabaseError& error) {
        // Not through Execute, which would throw if BEGIN itself had failed and there were nothing
        // to roll back.
        sqlite3_exec(store.database, "ROLLBACK", nullptr, nullptr, nullptr);
        store.framesUntilRetry = FRAMES_BETWEEN_RETRIES;
        const std::string failure = fmt::format("Cannot save to {}: {}. What was saved before is safe, and the game "
                                                "keeps trying.",
                                                store.folder, error.what());
        // Logs only the first of a row of failures, while the message kept is the latest.
        if (std::exchange(store.failure, failure).empty())
            Log::Error(failure);
    }
}

const std::string& DeviceStore::Failure()
{
    return store.failure;
}

} // namespace Kel
