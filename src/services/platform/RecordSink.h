#pragma once

#include <deque>
#include <string>

namespace Kel {

/// Where telemetry ends: a local file of one record a line, and nowhere else. A full file replaces the one before it
/// (PATH.1), so the two never hold more than twice the cap.
class RecordSink {
public:
    static constexpr size_t DEFAULT_MAX_BYTES = 1 << 20;

    /// With an empty path, only the latest records are kept, in memory.
    explicit RecordSink(std::string _path, size_t _maxBytes = DEFAULT_MAX_BYTES);

    /// A record that cannot be written is lost.
    void Write(std::string _record);
    /// The latest records of this run, oldest first.
    const std::deque<std::string>& Latest() const { return m_latest; }

private:
    std::string m_path;
    size_t m_maxBytes;
    std::deque<std::string> m_latest;
};

} // namespace Kel
