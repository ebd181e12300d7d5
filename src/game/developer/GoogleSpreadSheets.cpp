/*
 * Fetches a sheet as CSV over HTTP and passes the text to a callback or writes it to a file.
 * Download and DownloadFile share one coroutine, StartDownload, which reports through either the
 * result or the error callback.
 */
#include "game/developer/GoogleSpreadSheets.h"

#include "engine/device/DeviceStore.h"
#include "engine/device/HttpRequest.h"
#include "engine/records/Format.h"
#include "game/core/Settings.h"
#include <fstream>

namespace Kel {

void GoogleSpreadSheets::Download(std::string _key, int64_t _gid, OnText _onResult, OnText _onError)
{
    StartSequence(StartDownload(std::move(_key), _gid, std::move(_onResult), std::move(_onError)));
}

void GoogleSpreadSheets::DownloadFile(std::string _key, int64_t _gid, std::string _filename, Action _onResult,
                                      OnText _onError)
{
    // Captured by copy, because the download ends after DownloadFile has returned. The flush
    // forces the text out before the stream is tested, so a failed write reaches _onError.
    const auto store = [=](const std::string& _text) {
        const std::string path = DeviceStore::Folder() + "/" + _filename;
        if (!DeviceStore::Folder().empty() && std::ofstream(path, std::ios::binary) << _text << std::flush)
            _onResult();
        else
            _onError("Cannot write " + path);
    };
    Download(std::move(_key), _gid, store, _onError);
}

// The parameters are taken by value because the coroutine outlives its caller's arguments.
Sequence GoogleSpreadSheets::StartDownload(std::string _key, int64_t _gid, OnText _onResult, OnText _onError)
{
    HttpRequest request(
        Format("{0}/spreadsheets/d/{1}/export?format=csv&id={1}&gid={2}", Settings::Get().spreadsheetHost, _key, _gid));
    co_await Wait::Until([&] { return request.IsDone(); });
    if (request.GetError().empty())
        _onResult(request.GetBody());
    else
        _onError(request.GetError());
}

} // namespace Kel
