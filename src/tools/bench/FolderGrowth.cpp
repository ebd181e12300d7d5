/*
 * Takes the sizes of a folder's files and judges from a series of such moments whether they stay
 * bounded. File names are first folded into families, so that a database counts with its side
 * files and a log with its numbered ones. Logs are then reduced to their peaks over all moments,
 * while other families are compared between the middle moment and the last.
 */
#include "tools/bench/FolderGrowth.h"

#include "tools/bench/Benchmark.h"

#include <algorithm>
#include <cctype>

namespace Kel {

namespace {

/// A file may still grow this much in the second half and count as bounded.
constexpr double FILE_GROWTH_LIMIT = 0.10;
// Added to the tenth, so a family of 100 KiB at the middle may grow by 10 + 64 = 74 KiB.
constexpr uintmax_t FILE_GROWTH_SPARE_BYTES = 64 << 10;

struct Family {
    std::string name;
    /// One of the older files of a log, such as collector.log.1.
    bool isOlder = false;
};

// Side-file suffixes are tried first: save.db-wal gives save.db, while collector.log.1 gives
// collector.log, marked as older.
Family FindFamily(std::string_view _file)
{
    for (const std::string_view suffix : {"-wal", "-shm", "-journal"})
        if (_file.ends_with(suffix))
            return {std::string(_file.substr(0, _file.size() - suffix.size()))};
    const size_t dot = _file.rfind('.');
    // A name that ends in a dot stays whole; without the size check all_of would hold for its
    // empty ending.
    if (dot != std::string_view::npos && dot + 1 < _file.size() &&
        std::all_of(_file.begin() + dot + 1, _file.end(), [](char _c) { return std::isdigit(_c); }))
        return {std::string(_file.substr(0, dot)), true};
    return {std::string(_file)};
}

bool IsLog(std::string_view _family)
{
    return _family.ends_with(".log");
}

/// The most that a log held at any one moment.
struct LogPeaks {
    uintmax_t totalBytes = 0;
    uintmax_t fileBytes = 0;
    int olderFiles = 0;
};

} // namespace

FolderSizes MeasureFolder(const std::filesystem::path& _folder)
{
    FolderSizes sizes;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(_folder))
        if (entry.is_regular_file())
            sizes[entry.path().filename()] = entry.file_size();
    return sizes;
}

Json JudgeFolderGrowth(const std::vector<FolderSizes>& _moments, const LogBound& _bound)
{
    std::map<std::string, LogPeaks> logs;
    std::vector<std::map<std::string, uintmax_t>> others;
    for (const FolderSizes& moment : _moments) {
        // Sums belong to one moment, so they are gathered here before the peaks are raised; adding
        // into logs directly would pile the moments up.
        std::map<std::string, LogPeaks> logsNow;
        std::map<std::string, uintmax_t>& othersNow = others.emplace_back();
        for (const auto& [file, bytes] : moment) {
            const Family family = FindFamily(file);
            if (!IsLog(family.name)) {
                othersNow[family.name] += bytes;
                continue;
            }
            LogPeaks& now = logsNow[family.name];
            now.totalBytes += bytes;
            now.fileBytes = std::max(now.fileBytes, bytes);
            now.olderFiles += family.isOlder;
        }
        for (const auto& [name, now] : logsNow) {
            LogPeaks& peaks = logs[name];
            peaks = {std::max(peaks.totalBytes, now.totalBytes), std::max(peaks.fileBytes, now.fileBytes),
                     std::max(peaks.olderFiles, now.olderFiles)};
        }
    }

    Json logBounds = Json::Object();
    const double fileLimit = double(_bound.maxFileBytes);
    for (const auto& [name, peaks] : logs)
        logBounds.Set(name, Json::Object()
                                .Set("most_bytes", Judge(double(peaks.totalBytes), fileLimit * (1 + _bound.olderFiles)))
                                .Set("largest_file_bytes", Judge(double(peaks.fileBytes), fileLimit))
                                .Set("older_files", Judge(peaks.olderFiles, _bound.olderFiles)));

    Json growth = Json::Object();
    if (!others.empty()) {
        // Of 5 moments this is the third; a single moment is compared with itself and shows no
        // growth.
        const std::map<std::string, uintmax_t>& middle = others.at(others.size() / 2);
        for (const auto& [name, bytes] : others.back()) {
            // A family that is new since the middle counts from 0, which leaves it the spare bytes
            // alone.
            const uintmax_t before = middle.contains(name) ? middle.at(name) : 0;
            const double allowed = double(before) * FILE_GROWTH_LIMIT + double(FILE_GROWTH_SPARE_BYTES);
            // Subtracted as doubles, since a family that shrank would wrap around in unsigned
            // arithmetic.
            growth.Set(name, Judge(double(bytes) - double(before), allowed));
        }
    }
    return Json::Object().Set("log_bounds", logBounds).Set("second_half_growth_bytes", growth);
}

} // namespace Kel
