/*
 * Drives one client socket as a state machine, without ever blocking. Pump moves it on when the
 * socket is ready: bytes gather in m_in, Take cuts them into heads and bodies, and each complete
 * request goes to the owner. The stage then stays at waiting until Answer brings the reply, so
 * only one request is in work at a time and replies keep their order. Replies gather in m_out, and
 * nothing more is read until Flush has sent them all. A closing reply leads through closing and
 * draining to over, after which the owner may destroy the connection.
 */
#include "server/http/Connection.h"

#include "server/support/Refusal.h"

#include <cerrno>
#include <ctime>
#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Kel::Server {

namespace {

/// How long a closed connection's late bytes are read and dropped, so that its peer hears the reply before the reset
/// that unread bytes would bring.
constexpr auto DRAIN_TIME = std::chrono::seconds(2);
// The most that one read takes; ReadAll repeats until the socket is empty.
constexpr size_t READ_BYTES = 16 * 1024;

// Codes without a case get a general phrase by range: 422 gives "Client Error" and 502 gives
// "Server Error".
std::string_view ReasonOf(int _status)
{
    switch (_status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 417:
        return "Expectation Failed";
    case 428:
        return "Precondition Required";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return _status < 500 ? "Client Error" : "Server Error";
    }
}

// The text is 29 characters long in the C locale, so 40 bytes hold it, and strftime's return value
// gives the string its exact length.
std::string DateNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[40];
    return {text, std::strftime(text, sizeof(text), "%a, %d %b %Y %H:%M:%S GMT", &parts)};
}

} // namespace

Connection::Connection(uint64_t _key, int _socket, SSL_CTX* _tls, std::string _peer, Owner& _owner)
    : m_key(_key), m_socket(_socket), m_peer(std::move(_peer)), m_owner(_owner),
      m_stage(_tls ? eStage::handshake : eStage::head)
{
    // SSL_set_fd does not hand over the socket, so the destructor frees the TLS state and closes
    // the socket separately. Without TLS, m_tls stays null, which SSL_free accepts.
    if (_tls) {
        m_tls = SSL_new(_tls);
        SSL_set_fd(m_tls, m_socket);
        SSL_set_accept_state(m_tls);
    }
}

Connection::~Connection()
{
    SSL_free(m_tls);
    close(m_socket);
}

// The socket is watched for changes only, so each call must go on until nothing more can be done.
// Flush comes before ReadAll, which does not read while output is left. A handshake that finishes
// here goes straight on to reading, as the first request may have arrived with it.
void Connection::Pump()
{
    if (m_stage == eStage::handshake)
        Handshake();
    Flush();
    ReadAll();
}

void Connection::Answer(Protocol::Reply _reply)
{
    if (m_stage != eStage::waiting)
        return;
    // Set before Reply, which may move the stage on to closing. Take then serves requests already
    // in m_in, and ReadAll fetches the bytes that came during the wait, for which no new event
    // would be reported.
    m_stage = eStage::head;
    Reply(_reply, !m_isKeptAlive);
    // What the client sent meanwhile waited in its socket.
    Take();
    ReadAll();
}

void Connection::Sweep(Clock::time_point _now, Clock::duration _idleTime)
{
    if (m_stage == eStage::waiting)
        return;
    // m_lastActive moves when bytes arrive and when draining begins. A draining connection has the
    // short DRAIN_TIME instead of the idle time.
    if (_now - m_lastActive > (m_stage == eStage::draining ? DRAIN_TIME : _idleTime))
        m_stage = eStage::over;
}

ssize_t Connection::Receive(char* _buffer, size_t _size)
{
    // While draining, TLS has been shut down and the bytes are only dropped, so they are read raw.
    if (m_tls && m_stage != eStage::draining) {
        const int count = SSL_read(m_tls, _buffer, static_cast<int>(_size));
        if (count > 0)
            return count;
        const int error = SSL_get_error(m_tls, count);
        // OpenSSL's error queue belongs to the thread, which all connections share. An entry left
        // here could make SSL_get_error misjudge the next connection's call.
        ERR_clear_error();
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
            return -1;
        // A proper TLS close counts as the end of input, any other failure as a broken connection.
        return error == SSL_ERROR_ZERO_RETURN ? 0 : -2;
    }
    const ssize_t count = recv(m_socket, _buffer, _size, 0);
    if (count >= 0)
        return count;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? -1 : -2;
}

ssize_t Connection::Send(const char* _bytes, size_t _size)
{
    if (m_tls) {
        const int count = SSL_write(m_tls, _bytes, static_cast<int>(_size));
        if (count > 0)
            return count;
        const int error = SSL_get_error(m_tls, count);
        ERR_clear_error();
        return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE ? -1 : -2;
    }
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE.
    const ssize_t count = send(m_socket, _bytes, _size, MSG_NOSIGNAL);
    if (count >= 0)
        return count;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? -1 : -2;
}

void Connection::Handshake()
{
    // Takes the handshake as far as the present bytes allow. If it needs more, the stage stays and
    // the next Pump tries again.
    const int result = SSL_accept(m_tls);
    if (result == 1) {
        m_stage = eStage::head;
        return;
    }
    const int error = SSL_get_error(m_tls, result);
    ERR_clear_error();
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
        m_stage = eStage::over;
}

/// Reads for as long as the connection takes requests; one that waits for its reply leaves the rest in its socket.
void Connection::ReadAll()
{
    char buffer[READ_BYTES];
    // Nor is a client read that does not read its replies.
    while ((m_stage == eStage::head || m_stage == eStage::body || m_stage == eStage::draining) && m_out.empty()) {
        const ssize_t count = Receive(buffer, sizeof(buffer));
        if (count == -1)
            return;
        if (count == -2) {
            m_stage = eStage::over;
            return;
        }
        if (count == 0) {
            OnEnd();
            return;
        }
        m_lastActive = Clock::now();
        if (m_stage != eStage::draining) {
            m_in.append(buffer, static_cast<size_t>(count));
            Take();
        }
    }
}

/// Takes what has come into heads and bodies, for as long as requests can be answered at once.
void Connection::Take()
{
    while (m_stage == eStage::head || m_stage == eStage::body) {
        if (m_stage == eStage::head) {
            // An incomplete head stays in m_in, and reading resumes when more bytes have been
            // added.
            const HeadReader::eState state = m_reader.Read(m_in);
            if (state == HeadReader::eState::reading)
                return;
            if (state == HeadReader::eState::refused) {
                const HeadReader::Refused& refused = m_reader.Refusal();
                Reply(Refusal(refused.status, "BadRequestException", refused.message).ToReply(), true);
                return;
            }
            const RequestHead& head = m_reader.Head();
            m_exchange = m_owner.Begin(head, m_peer);
            m_in.erase(0, m_reader.Length());
            m_isKeptAlive = head.isKeptAlive;
            // The reply is sent at once and the stage leaves head, so the body that follows is
            // never parsed as a request.
            if (m_exchange.isClosing) {
                Reply(*m_exchange.reply, true);
                return;
            }
            m_bodyLeft = head.contentLength;
            // A client that asked for this may hold its body back until it sees the line. One
            // whose head was already turned down gets no invitation to send.
            if (head.expectsContinue && m_bodyLeft > 0 && !m_exchange.reply)
                m_out += "HTTP/1.1 100 Continue\r\n\r\n";
            m_stage = eStage::body;
        }

        // With 100 bytes left and 130 in m_in, 100 are taken and 30 stay as the start of the next
        // head. With 40 in m_in, 60 remain to come and the loop stops. An empty body is complete
        // at once.
        const size_t taken = std::min<uint64_t>(m_bodyLeft, m_in.size());
        if (!m_exchange.reply)
            m_exchange.request.body.append(m_in, 0, taken);
        // Removed even when the request was turned down, so that the next head starts at the front
        // of m_in.
        m_in.erase(0, taken);
        m_bodyLeft -= taken;
        if (m_bodyLeft > 0)
            break;
        m_reader.Reset();
        if (m_exchange.reply) {
            m_stage = eStage::head;
            Reply(*m_exchange.reply, !m_isKeptAlive);
            continue;
        }
        // Set before the request is handed over, which ends the loop and leaves later requests in
        // m_in until Answer.
        m_stage = eStage::waiting;
        m_owner.Submit(m_key, std::move(m_exchange.request));
    }
    // Sends the 100 Continue that may have been added above, for which there is no Reply call.
    Flush();
}

void Connection::OnEnd()
{
    // A head cut off is answered, to a client that may still listen; a body cut off leaves nobody to answer.
    if (m_stage == eStage::head && m_in.find_first_not_of("\r\n") != std::string::npos)
        Reply(Refusal(400, "BadRequestException", "the request's head was cut off").ToReply(), true);
    else if (m_stage == eStage::head && !m_out.empty())
        m_stage = eStage::closing;
    else
        m_stage = eStage::over;
}

void Connection::Reply(const Protocol::Reply& _reply, bool _isClosing)
{
    m_out += fmt::format("HTTP/1.1 {} {}\r\nDate: {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n{}\r\n",
                         _reply.status, ReasonOf(_reply.status), DateNow(), _reply.body.size(),
                         _isClosing ? "Connection: close\r\n" : "");
    m_out += _reply.body;
    // Must be set before Flush, which starts draining only if it finds this stage with all output
    // sent.
    if (_isClosing)
        m_stage = eStage::closing;
    Flush();
}

/// Once a closing reply has gone, the connection stops sending, and reads only to drop.
void Connection::Flush()
{
    if (m_stage == eStage::handshake || m_stage == eStage::over)
        return;
    // m_sent marks how much of m_out has gone. With 1000 bytes waiting and 600 accepted, the next
    // Pump goes on at 600, even if more was appended meanwhile.
    while (m_sent < m_out.size()) {
        const ssize_t count = Send(m_out.data() + m_sent, m_out.size() - m_sent);
        if (count == -1)
            return;
        if (count == -2) {
            m_stage = eStage::over;
            return;
        }
        m_sent += static_cast<size_t>(count);
    }
    m_out.clear();
    m_sent = 0;
    if (m_stage == eStage::closing) {
        if (m_tls)
            SSL_shutdown(m_tls);
        // Only the sending side is closed; the peer sees the end of the reply while its late bytes
        // can still be read. The activity time restarts so that DRAIN_TIME counts from here.
        shutdown(m_socket, SHUT_WR);
        m_stage = eStage::draining;
        m_lastActive = Clock::now();
    }
}

} // namespace Kel::Server
