/*
 * Compares two files byte by byte, and deletes the .csv files in the device store's folder and
 * below.
 */
#include "game/core/Util.h"

#include "engine/device/DeviceStore.h"

#include <filesystem>
#include <fstream>

namespace Kel {

namespace fs = std::filesystem;

bool Util::FileCompare(const std::string& _file1, const std::string& _file2)
{
    // Equal paths count as equal files without being opened, even if there is no such file.
    if (_file1 == _file2)
        return true;
    std::ifstream first(_file1, std::ios::binary);
    std::ifstream second(_file2, std::ios::binary);
    if (!first || !second)
        throw std::runtime_error("Cannot read " + (first ? _file2 : _file1));
    using Bytes = std::istreambuf_iterator<char>;
    // With both ends given, a file that is only the beginning of the other is unequal.
    return std::equal(Bytes(first), Bytes(), Bytes(second), Bytes());
}

void Util::DeleteAllCSVFile()
{
    std::vector<fs::path> files;
    std::error_code noFolder;
    // Files are gathered first, so that nothing is removed while the folder is being walked. With
    // the error code, a missing folder gives an empty walk instead of an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DeviceStore::Folder(), noFolder))
        if (entry.is_regular_file() && entry.path().extension() == ".csv")
            files.push_back(entry.path());
    for (const fs::path& file : files)
        fs::remove(file);
}

} // namespace Kel
