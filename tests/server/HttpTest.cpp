#include "server/ServiceTest.h"
#include "server/http/HttpServer.h"
#include "server/http/RequestHead.h"

#include <arpa/inet.h>
#include <chrono>
#include <fmt/format.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Kel::Server {

namespace {

using Clock = std::chrono::steady_clock;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr size_t LIMIT = HeadReader::MAX_BYTES;
constexpr auto PATIENCE = std::chrono::milliseconds(1500);

const std::string LINE = "POST /v1/server/time HTTP/1.1\r\n";
const std::string HOST = "Host: kel\r\n";
const std::string BODY = "Content-Length: 2\r\n\r\n{}";
/// A request that the server must still serve after any kept-alive one, and that ends the connection.
const std::string LAST = LINE + HOST + "Connection: close\r\n" + BODY;

/// A head of exactly `_bytes`, padded by a field before `_fields`, which end with the empty line; its body is left to
/// the caller.
std::string HeadOf(size_t _bytes, const std::string& _fields = "Content-Length: 2\r\n\r\n")
{
    const std::string start = LINE + HOST + "X-Pad: ";
    return start + std::string(_bytes - start.size() - 2 - _fields.size(), 'a') + "\r\n" + _fields;
}

/// What a connection heard, and whether the server closed it.
struct Heard {
    std::string text;
    bool isClosed = false;
    Clock::duration time{};

    /// The status of each status line, wherever it stands: a second one inside a body is one too many.
    std::vector<int> Statuses() const
    {
        std::vector<int> statuses;
        for (size_t at = text.find("HTTP/1."); at != std::string::npos; at = text.find("HTTP/1.", at + 1))
            statuses.push_back(std::atoi(text.c_str() + at + 9));
        return statuses;
    }
};

/// Sends the text on a new connection, over TLS when given, then ends its side when asked, and listens until the
/// server closes or has kept still for the patience.
Heard Exchange(int _port, const std::string& _text, bool _isEnding, SSL_CTX* _tls = nullptr)
{
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(_port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(_tls ? SSL_new(_tls) : nullptr, &SSL_free);
    if (tls) {
        SSL_set_fd(tls.get(), line);
        EXPECT_EQ(SSL_connect(tls.get()), 1);
    }
    const auto start = Clock::now();
    for (size_t sent = 0; sent < _text.size();) {
        const int size = tls ? SSL_write(tls.get(), _text.data() + sent, static_cast<int>(_text.size() - sent))
                             : static_cast<int>(send(line, _text.data() + sent, _text.size() - sent, MSG_NOSIGNAL));
        if (size <= 0)
            break;
        sent += static_cast<size_t>(size);
    }
    if (_isEnding)
        shutdown(line, SHUT_WR);

    Heard heard;
    pollfd wait{.fd = line, .events = POLLIN};
    char buffer[4096];
    while ((tls && SSL_pending(tls.get()) > 0) || poll(&wait, 1, static_cast<int>(PATIENCE.count())) > 0) {
        const int size =
            tls ? SSL_read(tls.get(), buffer, sizeof(buffer)) : static_cast<int>(recv(line, buffer, sizeof(buffer), 0));
        if (size <= 0) {
            heard.isClosed = true;
            break;
        }
        heard.text.append(buffer, static_cast<size_t>(size));
    }
    heard.time = Clock::now() - start;
    close(line);
    return heard;
}

class HttpTest : public testing::Test {
protected:
    TestDatabase m_database{false};
    HttpServer m_server{{.database = m_database.Url(), .listen = "127.0.0.1:0", .requestsPerSecond = 0}};
    int m_port = std::stoi(m_server.Url().substr(m_server.Url().rfind(':') + 1));
};

} // namespace

/// Each head that is not right gets one answer at once, and its connection is closed, so that nothing after it is
/// read as a request of its own: not even the good request that follows it here.
TEST_F(HttpTest, EveryMalformedHeadGetsOneClearAnswerAtOnceAndItsConnectionClosed)
{
    const std::string framed = LINE + HOST;
    struct Case {
        std::string name;
        std::string text;
        int status;
        bool isEnding = false;
    };
    for (const auto& [name, text, status, isEnding] : std::vector<Case>{
             {"a head one byte over the limit", HeadOf(LIMIT + 1), 431},
             {"a head just past the limit, a little further", HeadOf(LIMIT + 64), 431},
             {"a head far over the limit", HeadOf(4 * LIMIT), 431},
             {"a head over the limit in many fields",
              framed +
                  [] {
                      std::string fields;
                      for (size_t count = 0; count < 90; ++count)
                          fields += "X-" + std::to_string(count) + ": " + std::string(400, 'a') + "\r\n";
                      return fields;
                  }() +
                  "\r\n",
              431},
             {"too many fields",
              framed +
                  [] {
                      std::string fields;
                      for (size_t count = 0; count <= HeadReader::MAX_FIELDS; ++count)
                          fields += "X-" + std::to_string(count) + ": 1\r\n";
                      return fields;
                  }() +
                  "\r\n",
              431},
             {"an unfinished head over the limit", HeadOf(LIMIT + 100).substr(0, LIMIT + 50), 431},
             {"an unfinished line over the limit", framed + "X-Pad: " + std::string(LIMIT, 'a'), 431},
             {"a request line over the limit", "POST /v1/" + std::string(LIMIT, 'a'), 414},
             {"a length of letters", framed + "Content-Length: abc\r\n\r\n", 400},
             {"a negative length", framed + "Content-Length: -1\r\n\r\n", 400},
             {"a length with a sign", framed + "Content-Length: +2\r\n\r\n{}", 400},
             {"a length in hex", framed + "Content-Length: 0x2\r\n\r\n{}", 400},
             {"an empty length", framed + "Content-Length:\r\n\r\n", 400},
             {"a list of lengths", framed + "Content-Length: 2, 2\r\n\r\n{}", 400},
             {"a length too long for any number", framed + "Content-Length: " + std::string(30, '9') + "\r\n\r\n", 413},
             {"two lengths that differ", framed + "Content-Length: 2\r\nContent-Length: 100000000000\r\n\r\n{}", 400},
             {"two lengths that agree", framed + "Content-Length: 2\r\ncontent-length: 2\r\n\r\n{}", 400},
             {"a length and chunks", framed + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n{}", 400},
             {"chunks and a length", framed + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n{}", 400},
             {"a coding that does not end in chunks", framed + "Transfer-Encoding: gzip\r\n\r\n{}", 400},
             {"chunks over HTTP/1.0", "POST /v1/server/time HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
             {"no host", LINE + BODY, 400},
             {"two hosts", framed + "Host: other\r\n" + BODY, 400},
             {"a field folded onto the next line", framed + "X-A: a\r\n b\r\n" + BODY, 400},
             {"a field without a colon", framed + "X-A\r\n" + BODY, 400},
             {"a blank before the colon", framed + "Content-Length : 2\r\n\r\n{}", 400},
             {"a blank inside a name", framed + "X A: b\r\n" + BODY, 400},
             {"a line ended by LF alone", framed + "X-A: b\n" + BODY, 400},
             {"a head ended by LFs alone", "POST /v1/server/time HTTP/1.1\nHost: kel\nContent-Length: 2\n\n{}", 400},
             {"a CR alone", framed + "X-A: a\rb\r\n" + BODY, 400},
             {"a NUL in a value", framed + std::string("X-A: a\0b\r\n", 10) + BODY, 400},
             {"a control character in a value",
              framed +
                  "X-A: a\x01"
                  "b\r\n" +
                  BODY,
              400},
             {"an unmet expectation", framed + "Expect: a miracle\r\n" + BODY, 417},
             {"an HTTP of another age", "POST /v1/server/time HTTP/2.0\r\n" + HOST + BODY, 505},
             {"a version that is no number", "POST /v1/server/time HTTP/1.x\r\n" + HOST + BODY, 400},
             {"a version of another protocol", "POST /v1/server/time FOO/1.1\r\n" + HOST + BODY, 400},
             {"no version", "POST /v1/server/time\r\n" + HOST + BODY, 400},
             {"two blanks in the request line", "POST  /v1/server/time HTTP/1.1\r\n" + HOST + BODY, 400},
             {"a method that is no token", "PO(ST /v1/server/time HTTP/1.1\r\n" + HOST + BODY, 400},
             {"no HTTP at all", "hello there\r\n\r\n", 400},
             {"a TLS greeting on the plain port", std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11), 400},
             {"a head cut off", framed + "Content-Le", 400, true},
             {"a head cut off after its request line", LINE, 400, true},
         }) {
        const Heard heard = Exchange(m_port, text + (isEnding ? "" : LAST), isEnding);
        EXPECT_THAT(heard.Statuses(), ElementsAre(status)) << name << ":\n" << heard.text.substr(0, 300);
        EXPECT_TRUE(heard.isClosed) << name;
        EXPECT_LT(heard.time, PATIENCE) << name;
    }
}

/// Good heads, however near their limit or odd their form, are served, and their connections kept for the next.
TEST_F(HttpTest, EveryGoodHeadIsServedAndItsConnectionKept)
{
    const std::string framed = LINE + HOST;
    struct Case {
        std::string name;
        std::string text;
        std::vector<int> statuses = {200, 200};
    };
    std::vector<Case> cases{
        {"a small head", framed + BODY},
        {"blanks around the length", framed + "Content-Length: \t2 \r\n\r\n{}"},
        {"a length with leading zeros", framed + "Content-Length: 0002\r\n\r\n{}"},
        {"no length, which the service answers", framed + "\r\n", {400, 200}},
        {"names in any case", LINE + "hOsT: kel\r\nCONTENT-LENGTH: 2\r\n\r\n{}"},
        {"an empty line before the request", "\r\n" + framed + BODY},
        {"a later HTTP/1", "POST /v1/server/time HTTP/1.7\r\n" + HOST + BODY},
        {"a query", "POST /v1/server/time?at=now HTTP/1.1\r\n" + HOST + BODY},
        {"a value with a tab and high letters", framed + "X-A: a\tb \xc3\xa9\r\n" + BODY},
        {"a continue expected", framed + "Expect: 100-continue\r\n" + BODY, {100, 200, 200}},
        {"two requests in one send", framed + BODY + framed + BODY, {200, 200, 200}},
        {"an HTTP/1.0 request, answered and let go", "POST /v1/server/time HTTP/1.0\r\n" + BODY, {200}},
    };
    // Sizes up to the limit, where a server short of room would drop a head it had taken.
    for (size_t bytes = LIMIT - 1024; bytes <= LIMIT; bytes += 32)
        cases.push_back({fmt::format("a head of {} bytes", bytes), HeadOf(bytes) + "{}"});
    cases.push_back({"a head one byte within the limit", HeadOf(LIMIT - 1) + "{}"});
    for (const auto& [name, text, statuses] : cases) {
        const Heard heard = Exchange(m_port, text + LAST, false);
        EXPECT_THAT(heard.Statuses(), ElementsAreArray(statuses)) << name << ":\n" << heard.text.substr(0, 300);
        EXPECT_TRUE(heard.isClosed) << name;
        EXPECT_LT(heard.time, PATIENCE) << name;
    }

    // A head still coming within its limit is waited for.
    const Heard unfinished = Exchange(m_port, HeadOf(LIMIT).substr(0, LIMIT - 3), false);
    EXPECT_THAT(unfinished.Statuses(), IsEmpty());
    EXPECT_FALSE(unfinished.isClosed);
    const Heard closedEarly = Exchange(m_port, "", true);
    EXPECT_THAT(closedEarly.Statuses(), IsEmpty()) << "nothing was asked";
    EXPECT_TRUE(closedEarly.isClosed);
}

/// Over TLS the heads are judged alike.
TEST(HttpsTest, AMalformedHeadGetsOneAnswerAfterTheGoodOnesBeforeIt)
{
    TestDatabase database(false);
    const std::string folder = database.Folder();
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=kel -keyout " + folder +
                                "/key.pem -out " + folder + "/cert.pem 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const HttpServer server({database.Url(), "127.0.0.1:0", folder + "/cert.pem", folder + "/key.pem", 0});
    const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);

    const std::string good = LINE + HOST + BODY;
    const Heard heard =
        Exchange(port, good + good + LINE + HOST + "Content-Length: -1\r\n\r\n" + LAST, false, tls.get());
    EXPECT_THAT(heard.Statuses(), ElementsAre(200, 200, 400)) << heard.text;
    EXPECT_TRUE(heard.isClosed);
    EXPECT_LT(heard.time, PATIENCE);
    EXPECT_THAT(Exchange(port, HeadOf(LIMIT + 1).substr(0, LIMIT + 1), false, tls.get()).Statuses(), ElementsAre(431));
}

} // namespace Kel::Server
