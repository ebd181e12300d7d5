/*
 * Finds and reads the files of the content folder, which lies beside the executable unless SetRoot
 * names another. Paths pass through Path, so a change of root applies to later calls.
 */
#include "engine/core/Content.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kel {

namespace fs = std::filesystem;

namespace {

fs::path& Root()
{
    // Taken from the executable's own link, so the working directory does not matter.
    static fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    return root;
}

} // namespace

void Content::SetRoot(std::string _folder)
{
    Root() = std::move(_folder);
}

std::string Content::Path(std::string_view _path)
{
    return Root() / _path;
}

bool Content::Exists(std::string_view _path)
{
    std::error_code ignored;
    return fs::exists(Path(_path), ignored);
}

std::optional<std::string> Content::Read(std::string_view _path)
{
    // In one piece, and without a stream: pictures are read as they are first drawn, some dozens in a frame.
    const int file = open(Path(_path).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status {};
    std::string bytes(fstat(file, &status) == 0 ? static_cast<size_t>(std::max<off_t>(0, status.st_size)) : 0, '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = read(file, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the read before any byte came, so it is tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += static_cast<size_t>(count);
    }
    close(file);
    // Cuts off the zeros that were not overwritten if the file ended early or a read failed.
    bytes.resize(done);
    return bytes;
}

std::vector<std::string> Content::List(std::string_view _folder, std::string_view _extension)
{
    const fs::path folder = Path(_folder);
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list. Subfolders stay in the name:
    // beasts/wolf.xml becomes "beasts/wolf".
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored))
        if (entry.path().extension() == _extension)
            names.push_back(entry.path().lexically_relative(folder).replace_extension());
    // Directory order is unspecified, so sorting keeps the result the same everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Kel
