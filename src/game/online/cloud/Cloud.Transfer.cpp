#include "game/online/cloud/Cloud.h"
#include "engine/device/DeviceStore.h"
#include "game/online/NetworkMgr.h"
#include "game/online/Services.h"

namespace Kel {

namespace {

constexpr size_t BATCH_SIZE = Protocol::MAX_TRANSACTION_UPDATES;

Param MakeColumns(const Cloud::Book& _book)
{
    return {{"data", _book.SaveDataToString(false)}};
}

/// The next ten from that position on, each saved to the device first.
std::vector<TransactionValue> MakeBatch(const Cloud::Books& _books, size_t _index)
{
    std::vector<TransactionValue> batch;
    for (; _index < _books.size() && batch.size() < BATCH_SIZE; ++_index) {
        const Cloud::Book& book = *_books[_index];
        Cloud::SaveToLocal(book);
        batch.push_back(NetworkMgr::Instance().MakeUpdate(std::string(book.tableName), MakeColumns(book)));
    }
    return batch;
}

} // namespace

struct Cloud::Download {
    Callback<void(float)> onProgress;
    Action onComplete;
    Action onError;
    /// The server's row of each table, null where it had none and the device's copy was written there instead.
    std::vector<Json> rows;
    size_t settled = 0;
    bool isFailed = false;
};

void Cloud::MarkForUpload(const Book& _book)
{
    Books& waiting = GetState().m_WaitingTables;
    if (std::find(waiting.begin(), waiting.end(), &_book) == waiting.end())
        waiting.push_back(&_book);
}

void Cloud::UploadGameDataForWaiting()
{
    UploadGameDataTransactionQueue(std::exchange(GetState().m_WaitingTables, {}));
}

void Cloud::UploadGameData()
{
    GetState().m_WaitingTables.clear();
    UploadGameDataTransactionQueue(GetBooks());
}

void Cloud::UploadGameDataTransactionQueue(const Books& _books)
{
    for (size_t index = 0; index < _books.size(); index += BATCH_SIZE)
        NetworkMgr::Instance().TransactionWriteV2Queue(MakeBatch(_books, index));
}

void Cloud::UploadGameData(Action _onComplete, Action _onError)
{
    SendInPlaceOfQueued(
        GetBooks(), [=](Action _onFailure) { UploadGameDataTransaction(GetBooks(), 0, _onComplete, _onFailure); },
        _onError);
}

void Cloud::UploadGameData(const Books& _books, Action _onComplete, Action _onError)
{
    SendInPlaceOfQueued(
        _books, [=](Action _onFailure) { UploadGameData(_books, 0, _onComplete, _onFailure); }, _onError);
}

void Cloud::UploadGameData(const Book& _book, Action _onSuccess, Action _onError)
{
    UploadGameData(Books{&_book}, std::move(_onSuccess), std::move(_onError));
}

void Cloud::SendInPlaceOfQueued(const Books& _books, std::function<void(Action)> _send, Action _onError)
{
    // An older snapshot that arrived after these would overwrite them.
    const auto isSent = [&](const std::string& _table) {
        const Book* book = SaveBook::Find(_table);
        return book && std::find(_books.begin(), _books.end(), book) != _books.end();
    };
    SendQueue& queue = Services::GetBackend().Queue();
    const std::vector<std::string> dropped = queue.DropWrites(isSent);
    // A dropped request may have carried other tables too, which go up with the next marked ones.
    for (const std::string& table : dropped)
        if (const Book* book = SaveBook::Find(table); book && !isSent(table))
            MarkForUpload(*book);
    const auto onError = [dropped, _onError] {
        for (const std::string& table : dropped)
            if (const Book* book = SaveBook::Find(table))
                MarkForUpload(*book);
        _onError();
    };

    NetworkMgr& network = NetworkMgr::Instance();
    if (network.IsLoggedIn() && !network.IsFuncLock())
        queue.WhenSettled(Action(&network, [=] { _send(onError); }));
    else
        onError();
}

void Cloud::UploadGameData(const Books& _books, size_t _index, Action _onComplete, Action _onError)
{
    if (_index >= _books.size()) {
        _onComplete();
        return;
    }
    const Book& book = *_books[_index];
    SaveToLocal(book);
    const auto next = [=] { UploadGameData(_books, _index + 1, _onComplete, _onError); };
    NetworkMgr::Instance().UpdateGameData(std::string(book.tableName), MakeColumns(book), next, _onError);
}

void Cloud::UploadGameDataTransaction(const Books& _books, size_t _index, Action _onComplete, Action _onError)
{
    if (_index >= _books.size()) {
        _onComplete();
        return;
    }
    const auto next = [=] { UploadGameDataTransaction(_books, _index + BATCH_SIZE, _onComplete, _onError); };
    NetworkMgr::Instance().TransactionWriteV2(MakeBatch(_books, _index), next, _onError);
}

void Cloud::DownloadGameData(Callback<void(float)> _onProgress, Action _onComplete, Action _onError)
{
    GetState().m_isDownloaded = false;
    GetState().m_NewerOnDevice.clear();
    const Books& books = GetBooks();
    const auto download = std::make_shared<Download>(
        Download{std::move(_onProgress), std::move(_onComplete), std::move(_onError), std::vector<Json>(books.size())});
    download->onProgress(0);
    if (books.empty())
        Settle(download);

    // One request after another would cost a round trip each; the answers are independent of one another.
    for (size_t index = 0; index < books.size(); ++index) {
        const Book* book = books[index];
        const std::string table(book->tableName);
        const auto onFound = [=](const Json& _row) {
            download->rows[index] = _row;
            Settle(download);
        };
        const auto onInserted = [=] { Settle(download); };
        const auto onError = [=] { Fail(download); };
        const auto onMissing = [=] {
            if (!download->isFailed)
                NetworkMgr::Instance().InsertGameData(table, MakeColumns(*book), onInserted, onError);
        };
        NetworkMgr::Instance().GetGameData(table, onFound, onMissing, onError);
    }
}

void Cloud::Settle(const std::shared_ptr<Download>& _download)
{
    const Books& books = GetBooks();
    if (_download->isFailed)
        return;
    if (++_download->settled < books.size()) {
        _download->onProgress(static_cast<float>(_download->settled) / static_cast<float>(books.size()));
        return;
    }
    for (size_t index = 0; index < books.size(); ++index) {
        if (!_download->rows[index].IsNull() && !TakeRow(*books[index], _download->rows[index])) {
            Fail(_download);
            NetworkMgr::Instance().ShowUnreadableDataPopup(books[index]->tableName);
            return;
        }
    }
    _download->onProgress(1);
    const auto complete = [_download] {
        GetState().m_isDownloaded = true;
        _download->onComplete();
    };
    // A copy that won may be the only one of the last play, as when the game was closed before its upload. It goes up
    // before anything is played, or another device that signs in meanwhile would carry on from the older one.
    const Books newer = std::exchange(GetState().m_NewerOnDevice, {});
    if (newer.empty() || NetworkMgr::Instance().IsFuncLock())
        complete();
    else
        UploadGameDataTransaction(newer, 0, complete, [_download] { Fail(_download); });
}

void Cloud::Fail(const std::shared_ptr<Download>& _download)
{
    // The first failure ends the download: the caller asks again, from the start.
    if (!std::exchange(_download->isFailed, true))
        _download->onError();
}

bool Cloud::TakeRow(const Book& _book, const Json& _row)
{
    const int64_t serverTicks =
        DateTime::TryParse(_row["updatedAt"]["S"].AsText()).value_or(NetworkMgr::UtcTime()).Ticks;
    // A row that the server could not read whole holds no record, and nothing read of it may go up in its place.
    const std::optional<std::string> data = NetworkMgr::ReadRowData(_row);
    const bool hasDeviceCopy = DeviceStore::HasKey(_book.SaveKey());
    if (data && data->empty())
        return true;
    if (hasDeviceCopy && GetSaveTicks(_book.SaveKey()) > serverTicks) {
        if (!data || _book.SaveDataToString(false) != *data)
            GetState().m_NewerOnDevice.push_back(&_book);
        return true;
    }

    if (!data || !_book.StringToSaveData(*data, false)) {
        if (hasDeviceCopy)
            GetState().m_NewerOnDevice.push_back(&_book);
        return hasDeviceCopy;
    }
    _book.Save(false);
    SetSaveTicks(_book, serverTicks);
    return true;
}

} // namespace Kel
