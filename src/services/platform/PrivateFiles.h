#pragma once

#include <map>
#include <string>

namespace Kel {

/// Small files in one folder that only their owner can read. Without a folder they live in memory.
class PrivateFiles {
public:
    explicit PrivateFiles(std::string _folder) : m_folder(std::move(_folder)) {}

    /// Empty for a file that is not there. Throws for one that is there and cannot be read.
    std::string Read(const std::string& _name) const;
    /// Whole and on the disk when this returns, or else unchanged; then it throws.
    void Write(const std::string& _name, const std::string& _text);
    void Delete(const std::string& _name);

private:
    std::string m_folder;
    std::map<std::string, std::string> m_memory;
};

} // namespace Kel
