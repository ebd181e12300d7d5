/*
 * Gives its user a folder of its own, whose files are written and read whole by name.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Kel {

/// An empty folder that is removed with the object.
struct TemporaryFolder {
    std::string path = std::filesystem::temp_directory_path() / "kel-test-XXXXXX";

    TemporaryFolder()
    {
        // mkdtemp replaces the six X in place, so path then holds the folder's real name.
        if (!mkdtemp(path.data()))
            throw std::runtime_error("Cannot make " + path);
    }
    // With a copy, the first to go would remove the other's folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string operator/(const std::string& _name) const { return path + "/" + _name; }
    void Write(const std::string& _name, const std::string& _bytes) const { std::ofstream(*this / _name) << _bytes; }
    std::string Read(const std::string& _name) const
    {
        // A file that cannot be opened reads as an empty string.
        std::ostringstream bytes;
        bytes << std::ifstream(*this / _name).rdbuf();
        return bytes.str();
    }
};

} // namespace Kel
