/*
 * Appends each record to a size-capped file, if there is one, and keeps the last 32 in memory.
 */
#include "services/platform/RecordSink.h"

#include <filesystem>
#include <fstream>

namespace Kel {

constexpr size_t LATEST_COUNT = 32;

RecordSink::RecordSink(std::string _path, size_t _maxBytes) : m_path(std::move(_path)), m_maxBytes(_maxBytes) {}

void RecordSink::Write(std::string _record)
{
    if (!m_path.empty()) {
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(m_path, error);
        // The equal case counts the line break: 90 bytes and a 10-byte record would make 101 under
        // a cap of 100.
        if (!error && size + _record.size() >= m_maxBytes)
            std::filesystem::rename(m_path, m_path + ".1", error);
        std::ofstream(m_path, std::ios::app) << _record << '\n';
    }

    if (m_latest.size() == LATEST_COUNT)
        m_latest.pop_front();
    m_latest.push_back(std::move(_record));
}

} // namespace Kel
