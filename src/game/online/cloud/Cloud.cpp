/*
 * Keeps the registry of saving systems and the time stamp beside each device copy. The shared
 * m_isDownloaded flag decides how stamps move: before a download completes, NoteSaved leaves them
 * alone, and afterwards it raises them. A later stamp makes the device copy win over the server's,
 * so these rules decide which progress survives a login.
 */
#include "game/online/cloud/Cloud.h"

#include "engine/device/DeviceStore.h"
#include "engine/records/Format.h"
#include "game/data/GameData.h"
#include "game/online/ServerClock.h"
#include "game/online/ranking/Ranking.h"
#include "server/protocol/Protocol.h"

namespace Kel {

Cloud::State& Cloud::GetState()
{
    static Lazy<State> state;
    return state.Get();
}

const Cloud::Books& Cloud::GetBooks()
{
    Books& books = GetState().m_Books;
    if (!books.empty())
        return books;

    for (const std::string_view table : Protocol::SAVE_TABLES) {
        books.push_back(SaveBook::Find(table));
        if (!books.back())
            throw std::logic_error(Format("No system saves the table {0}", table));
    }
    // Reading a system loads it, which discards a damaged device copy before a download can prefer it.
    for (const Book* book : books)
        book->toJson();
    return books;
}

void Cloud::Clear()
{
    for (const Book* book : GetBooks())
        book->clear();
    // Some systems sum their stats as they are read, and a clear does not tell the totals.
    GameData::SetAllDirty();
    // Uploads read a system's data when they are made, so a table left waiting would send its
    // cleared state.
    GetState().m_WaitingTables.clear();
    Ranking::Clear();
}

void Cloud::SaveToLocal()
{
    for (const Book* book : GetBooks())
        SaveToLocal(*book);
    DeviceStore::Flush();
}

void Cloud::SaveToLocal(const Book& _book)
{
    _book.Save(false);
    // NoteSaved does nothing before the download has completed, so this explicit save has to stamp
    // the copy itself.
    if (!GetState().m_isDownloaded)
        Stamp(_book);
}

void Cloud::DeleteAllSaveKey()
{
    DeleteAllSaveTicks();
    for (const Book* book : GetBooks())
        DeviceStore::DeleteKey(book->SaveKey());
    DeviceStore::Flush();
}

void Cloud::DeleteAllSaveTicks()
{
    // With the flag still set, NoteSaved would put a stamp back before the next download compares
    // them.
    GetState().m_isDownloaded = false;
    for (const Book* book : GetBooks())
        DeviceStore::DeleteKey(GetSaveTicksKey(book->SaveKey()));
}

std::string Cloud::GetSaveTicksKey(std::string_view _saveKey)
{
    return Format("{0}_ticks", _saveKey);
}

int64_t Cloud::GetSaveTicks(std::string_view _saveKey)
{
    return TryParseLong(DeviceStore::GetString(GetSaveTicksKey(_saveKey))).value_or(0);
}

void Cloud::SetSaveTicks(const Book& _book, int64_t _ticks)
{
    DeviceStore::SetString(GetSaveTicksKey(_book.SaveKey()), std::to_string(_ticks));
}

void Cloud::Stamp(const Book& _book)
{
    // Stamps rise even if the clock goes back: after 500, a clock at 450 gives 501 and one at 900
    // gives 900. The cap keeps last + 1 from overflowing.
    const int64_t last = std::min(GetSaveTicks(_book.SaveKey()), INT64_MAX - 1);
    SetSaveTicks(_book, std::max(ServerClock::UtcTime().Ticks, last + 1));
}

void Cloud::NoteSaved(const Book& _book)
{
    if (GetState().m_isDownloaded)
        Stamp(_book);
}

void Cloud::NoteUploaded(std::string_view _tableName, int64_t _serverTicks)
{
    // With a server time of 600, a stamp of 700 stays, and one of 600 or less becomes 601.
    if (const Book* book = SaveBook::Find(_tableName); book && GetSaveTicks(book->SaveKey()) <= _serverTicks)
        SetSaveTicks(*book, _serverTicks + 1);
}

} // namespace Kel
