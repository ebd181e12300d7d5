#pragma once

#include "game/core/Singleton.h"

namespace Kel {

/// Fetches a sheet as comma-separated text from the host in the settings.
class GoogleSpreadSheets : public Singleton<GoogleSpreadSheets> {
public:
    using OnText = Callback<void(const std::string&)>;

    void Download(std::string _key, int64_t _gid, OnText _onResult, OnText _onError);
    /// Stores the sheet under that name in the application's folder. A write that fails is an error too.
    void DownloadFile(std::string _key, int64_t _gid, std::string _filename, Action _onResult, OnText _onError);

private:
    Sequence StartDownload(std::string _key, int64_t _gid, OnText _onResult, OnText _onError);
};

} // namespace Kel
