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
    std::ifstream file(Path(_path), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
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
