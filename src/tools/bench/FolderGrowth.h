#pragma once

#include "engine/records/Json.h"
#include "services/platform/RecordSink.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Kel {

/// The size of each file of a folder, by its name.
using FolderSizes = std::map<std::string, uintmax_t>;

FolderSizes MeasureFolder(const std::filesystem::path& _folder);

/// What a log of the save folder may hold: each file up to the cap, and so many older files beside the one written.
struct LogBound {
    uintmax_t maxFileBytes = RecordSink::DEFAULT_MAX_BYTES;
    int olderFiles = 1;
};

/// Whether the files of a folder, measured at even moments, stay bounded. A log (NAME.log, with its older files
/// NAME.log.1 and on) is held at every moment to its bound, so that a rotation can neither hide its growth nor look
/// like growth; any other file, with its database's -wal, -shm and -journal, may grow over the second half by little.
/// Each figure is one that Judge made.
Json JudgeFolderGrowth(const std::vector<FolderSizes>& _moments, const LogBound& _bound = {});

} // namespace Kel
