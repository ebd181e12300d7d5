#pragma once

#include "engine/core/Callback.h"
#include "game/data/Saved.h"

#include <memory>

namespace Kel {

/// Moves the saving systems between the device and their server tables. Each device copy has a stamp, and at login the
/// later of stamp and server time wins, table by table. No upload is retried: the table goes up with its next one.
class Cloud {
public:
    using Book = SaveBook;
    using Books = std::vector<const Book*>;

    // The registry and the stamps (Cloud.cpp)

    /// All saving systems in alphabetical order, each with its device copy loaded.
    static const Books& GetBooks();
    /// Clears every system in memory, and forgets what waits for upload.
    static void Clear();
    /// Stamps and saves every system, and flushes.
    static void SaveToLocal();
    static void SaveToLocal(const Book& _book);
    /// Deletes every device copy with its stamp, and flushes.
    static void DeleteAllSaveKey();
    /// Makes every server copy win the next download.
    static void DeleteAllSaveTicks();

    static std::string GetSaveTicksKey(std::string_view _saveKey);
    /// 0 without a stamp.
    static int64_t GetSaveTicks(std::string_view _saveKey);
    /// For every write of a device copy. Until the download has completed, the stamp must stay for it to compare.
    static void NoteSaved(const Book& _book);
    /// Keeps the stamp above the server's time for an upload, since the device may have changed while it travelled.
    static void NoteUploaded(std::string_view _tableName, int64_t _serverTicks);

    // Uploads and the download (Cloud.Transfer.cpp)

    /// The table goes up with the next UploadGameDataForWaiting.
    static void MarkForUpload(const Book& _book);
    static void UploadGameDataForWaiting();
    /// All tables, through the send queue.
    static void UploadGameData();
    /// All tables at once, ten to a transaction, in place of any queued ones. For a caller who has paused the queue.
    static void UploadGameData(Action _onComplete, Action _onError);
    /// The tables a request each, one after another, also in place of queued ones. A failure ends the run.
    static void UploadGameData(const Books& _books, Action _onComplete = nullptr, Action _onError = nullptr);
    static void UploadGameData(const Book& _book, Action _onSuccess, Action _onError);
    /// Asks for every table at once. The progress runs from 0 to 1 as they answer; the copies are taken in the tables'
    /// order once all have, and the tables whose device copy won go up before it completes.
    static void DownloadGameData(Callback<void(float)> _onProgress, Action _onComplete, Action _onError = nullptr);

private:
    struct State {
        Books m_Books;
        Books m_WaitingTables;
        bool m_isDownloaded = false;
        /// The tables whose device copy won the download over a different or unreadable server copy.
        Books m_NewerOnDevice;
    };
    struct Download;

    static State& GetState();
    static void SetSaveTicks(const Book& _book, int64_t _ticks);
    static void Stamp(const Book& _book);

    static void UploadGameDataTransactionQueue(const Books& _books);
    /// Once the queue has nothing on its way, and with its writes of these tables dropped, _send gets the action for a
    /// failure.
    static void SendInPlaceOfQueued(const Books& _books, std::function<void(Action)> _send, Action _onError);
    static void UploadGameData(const Books& _books, size_t _index, Action _onComplete, Action _onError);
    static void UploadGameDataTransaction(const Books& _books, size_t _index, Action _onComplete, Action _onError);
    static void Settle(const std::shared_ptr<Download>& _download);
    static void Fail(const std::shared_ptr<Download>& _download);
    /// False when the server's copy cannot be read and the device has none.
    static bool TakeRow(const Book& _book, const Json& _row);
};

} // namespace Kel
