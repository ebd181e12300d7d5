#include "engine/core/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Kel {

namespace fs = std::filesystem;

namespace {

fs::path& Root()
{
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
    // In one piece: pictures are read as they are first drawn, and a growing buffer would copy each several times.
    std::ifstream file(Path(_path), std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(0, file.tellg())), '\0');
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, file.gcount())));
    return bytes;
}

std::vector<std::string> Content::List(std::string_view _folder, std::string_view _extension)
{
    const fs::path folder = Path(_folder);
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored))
        if (entry.path().extension() == _extension)
            names.push_back(entry.path().lexically_relative(folder).replace_extension());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Kel
