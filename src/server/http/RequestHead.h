#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kel::Server {

/// The head of an HTTP/1.x request: its line and its fields, up to the empty line.
struct RequestHead {
    std::string method;
    /// Without its query.
    std::string path;
    int minorVersion = 1;
    /// Names in lower case, values without the blanks around them, in the order they came.
    std::vector<std::pair<std::string, std::string>> fields;
    /// What Content-Length declares; UINT64_MAX for a number too long to hold.
    uint64_t contentLength = 0;
    bool isChunked = false;
    bool isKeptAlive = true;
    bool expectsContinue = false;

    /// The first field of the name, given in lower case; empty when there is none.
    std::string_view Field(std::string_view _name) const;
};

/// Reads a head as its bytes come, and judges it as soon as they tell: a fault is found at the byte that makes it, and
/// a head that outgrows its limit is turned down before its end comes.
class HeadReader {
public:
    /// The request line, the fields and the empty line together.
    static constexpr size_t MAX_BYTES = 32 * 1024;
    static constexpr size_t MAX_FIELDS = 100;

    enum class eState { reading, done, refused };

    struct Refused {
        /// 400, 414, 431, 501 or 505.
        int status = 400;
        std::string message;
    };

    /// `_bytes` holds all that came since the last head, this one's first byte first.
    eState Read(std::string_view _bytes);
    /// Once done: the head, and how many of the bytes it took.
    const RequestHead& Head() const { return m_head; }
    size_t Length() const { return m_length; }
    /// Once refused.
    const Refused& Refusal() const { return m_refused; }
    /// For the next head on the connection.
    void Reset() { *this = {}; }

private:
    eState Refuse(int _status, std::string _message);
    eState ReadLine(std::string_view _line);
    eState ReadRequestLine(std::string_view _line);
    eState ReadField(std::string_view _line);
    eState Finish();

    RequestHead m_head;
    size_t m_scanned = 0;
    size_t m_lineStart = 0;
    size_t m_length = 0;
    bool m_hasRequestLine = false;
    eState m_state = eState::reading;
    Refused m_refused;
};

} // namespace Kel::Server
