/*
 * Keeps small named texts in a folder, or in a map when the folder is empty. Write makes a synced
 * draft and renames it over the old file, so Read finds either the old text or the new one, never
 * a part.
 */
#include "services/platform/PrivateFiles.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace Kel {

namespace {

[[noreturn]] void Fail(const char* _verb, const std::string& _path)
{
    throw std::system_error(errno, std::generic_category(), std::string("cannot ") + _verb + " " + _path);
}

bool WriteAndSync(const std::string& _path, int _flags, const std::string& _text)
{
    const int file = ::open(_path.c_str(), _flags | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    // An empty text skips the write, which lets the same function sync a folder.
    const bool isWritten = _text.empty() || ::write(file, _text.data(), _text.size()) == std::ssize(_text);
    const bool isSynced = isWritten && ::fsync(file) == 0;
    ::close(file);
    return isSynced;
}

} // namespace

std::string PrivateFiles::Read(const std::string& _name) const
{
    if (m_folder.empty())
        return m_memory.contains(_name) ? m_memory.at(_name) : "";

    const std::string path = m_folder + "/" + _name;
    std::ifstream file(path, std::ios::binary);
    // A missing file is no error: the stream stays closed and reads as an empty text.
    if (!file && errno != ENOENT)
        Fail("read", path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void PrivateFiles::Write(const std::string& _name, const std::string& _text)
{
    if (m_folder.empty()) {
        m_memory[_name] = _text;
        return;
    }

    const std::string path = m_folder + "/" + _name;
    const std::string draft = path + ".new";
    if (!WriteAndSync(draft, O_WRONLY | O_CREAT | O_TRUNC, _text) || std::rename(draft.c_str(), path.c_str()) != 0)
        Fail("write", path);
    // The rename is an entry in the folder, so the folder needs a sync of its own to keep it
    // through a power cut.
    WriteAndSync(m_folder, O_RDONLY | O_DIRECTORY, {});
}

void PrivateFiles::Delete(const std::string& _name)
{
    m_memory.erase(_name);
    if (!m_folder.empty())
        std::remove((m_folder + "/" + _name).c_str());
}

} // namespace Kel
