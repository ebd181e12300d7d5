/*
 * File access for the packing steps. WriteFile compares with what ReadFile finds and puts new
 * bytes in place by renaming a temporary file, and RemoveAllBut prunes what ListFiles finds.
 */
#include "tools/pack/Files.h"

#include "engine/records/Format.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace Kel::Pack {

fs::path Folders::Cache() const
{
    const char* shared = std::getenv("KEL_PACK_CACHE");
    const fs::path cache = shared ? fs::path(shared) : output / ".cache";
    fs::create_directories(cache);
    return cache;
}

std::string ReadFile(const fs::path& _file)
{
    std::ifstream file(_file, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + _file.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& _file, std::string_view _bytes)
{
    // An unchanged file is not touched, so it keeps its modification time.
    if (fs::exists(_file) && ReadFile(_file) == _bytes)
        return;
    fs::create_directories(_file.parent_path());
    const fs::path temporary = TemporaryName(_file);
    // The flush brings a failed write to light before the stream is tested, and the stream is
    // closed before the rename.
    if (!(std::ofstream(temporary, std::ios::binary) << _bytes << std::flush))
        throw std::runtime_error("Cannot write " + _file.string());
    fs::rename(temporary, _file);
}

fs::path TemporaryName(const fs::path& _file)
{
    // The same thread gets the same name again for the same file, so a caller may ask once to
    // write and once to rename.
    return _file.parent_path() / Format("{0}-{1}", gettid(), _file.filename().string());
}

std::vector<fs::path> ListFiles(const fs::path& _folder, std::string_view _extension)
{
    std::vector<fs::path> files;
    // With the error code, a missing folder gives an empty list instead of an exception.
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder, noFolder))
        if (entry.is_regular_file() && (_extension.empty() || entry.path().extension() == _extension))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void RemoveAllBut(const fs::path& _folder, const std::set<fs::path>& _kept)
{
    for (const fs::path& file : ListFiles(_folder))
        if (!_kept.contains(file))
            fs::remove(file);
}

} // namespace Kel::Pack
