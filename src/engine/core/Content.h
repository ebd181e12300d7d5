#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kel {

/// The packed content: the folder "content" beside the program. Paths are relative to it.
class Content {
public:
    static void SetRoot(std::string _folder);
    static std::string Path(std::string_view _path);

    static bool Exists(std::string_view _path);
    /// The whole file, or nothing when it cannot be read.
    static std::optional<std::string> Read(std::string_view _path);
    /// The files below a folder that have the extension (".xml"), sorted, relative to that folder and without it.
    static std::vector<std::string> List(std::string_view _folder, std::string_view _extension);
};

} // namespace Kel
