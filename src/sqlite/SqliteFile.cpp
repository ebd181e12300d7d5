/*
 * Checks a SQLite file for damage and moves a damaged one out of the way under a free name, along
 * with its journal files.
 */
#include "sqlite/SqliteFile.h"

#include <algorithm>
#include <filesystem>
#include <fmt/core.h>
#include <memory>
#include <sqlite3.h>

namespace Kel {

namespace fs = std::filesystem;

bool SqliteFile::IsDamage(int _code)
{
    // Extended codes keep the primary one in the low byte: 267 is 11 + 256, so it counts as
    // SQLITE_CORRUPT, 11.
    const int primary = _code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string SqliteFile::FindDamage(const std::string& _file, std::stop_token _stop)
{
    if (!fs::exists(_file))
        return {};
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually gives a handle even when the open fails, and it must be closed too.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(raw, &sqlite3_close);
    if (opened != SQLITE_OK)
        return IsDamage(opened) ? sqlite3_errmsg(raw) : std::string();
    // A check must not fold the journal into the file: should it find damage, the journal is set aside with it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Declared after the database, so it is unregistered before the handle closes and cannot
    // interrupt a closed one.
    const std::stop_callback interrupt(_stop, [raw] { sqlite3_interrupt(raw); });
    // An interrupt does nothing while no statement runs, so a stop that came earlier has to be
    // caught here.
    if (_stop.stop_requested())
        return {};

    sqlite3_stmt* check = nullptr;
    int status = sqlite3_prepare_v2(raw, "PRAGMA quick_check(1)", -1, &check, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(check, &sqlite3_finalize);
    if (status == SQLITE_OK)
        status = sqlite3_step(check);
    if (status != SQLITE_ROW)
        return IsDamage(status) ? sqlite3_errmsg(raw) : std::string();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    std::string verdict = text ? text : "damaged";
    if (verdict == "ok")
        return {};
    std::ranges::replace(verdict, '\n', ' ');
    return verdict;
}

std::string SqliteFile::SetAside(const std::string& _file)
{
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", _file, number);
    // The suffixes go after the new name, so SQLite still finds the journal beside the file it
    // belongs to.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(_file + suffix))
            fs::rename(_file + suffix, aside + suffix);
    return aside;
}

} // namespace Kel
