#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Kel::Pack {

namespace fs = std::filesystem;

/// The readable sources, and where the packed content goes.
struct Folders {
    fs::path source;
    fs::path output;

    /// Where slow results are kept by the hash of their input. KEL_PACK_CACHE lets several checkouts share it.
    fs::path Cache() const;
};

std::string ReadFile(const fs::path& _file);
/// Replaces the file in one step, and only if its bytes differ.
void WriteFile(const fs::path& _file, std::string_view _bytes);
/// A name beside the file that no other thread or process uses.
fs::path TemporaryName(const fs::path& _file);
/// The files below a folder, sorted; all of them for an empty extension.
std::vector<fs::path> ListFiles(const fs::path& _folder, std::string_view _extension = {});
void RemoveAllBut(const fs::path& _folder, const std::set<fs::path>& _kept);

} // namespace Kel::Pack
