/*
 * Runs the HTTP server: a single epoll thread owns all connections, and a dispatcher does the work
 * of the requests. The loop accepts sockets, pumps those that are ready, and decides from a
 * request's head whether it is turned down. Accepted requests go to the dispatcher, whose
 * callbacks put replies in a locked queue and wake the loop through an eventfd. The loop then
 * hands each reply to its connection by key. That queue, the eventfd and the stop flag are what
 * the threads share; connections are touched by the loop alone until it has been joined.
 */
#include "server/http/HttpServer.h"

#include "server/Dispatcher.h"
#include "server/http/Connection.h"
#include "server/http/RateLimiter.h"
#include "server/support/Refusal.h"

#include <cerrno>
#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <unordered_map>

namespace Kel::Server {

namespace {

// Checked about once a second by Sweep, so a still connection may last slightly longer.
constexpr auto IDLE_TIME = std::chrono::seconds(120);
// Further clients are accepted and closed at once.
constexpr size_t MAX_CONNECTIONS = 10000;
/// Requests without a session are small, and anybody can send them.
constexpr size_t MAX_OPEN_BODY_BYTES = 4096;
/// The epoll keys of the two files that are no connection.
constexpr uint64_t LISTENER_KEY = 0;
// Connections are numbered from 2 upwards, so their keys never meet these two.
constexpr uint64_t WAKE_KEY = 1;

using Address = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// Cuts at the last colon, since an IPv6 host has colons of its own: "[::1]:8080" gives "[::1]".
// Without a colon the whole text is returned.
std::string HostOf(const std::string& _listen)
{
    return _listen.substr(0, _listen.rfind(':'));
}

Address Resolve(const std::string& _listen)
{
    std::string host = HostOf(_listen);
    // The extra one skips the colon. For "localhost", with no colon, min keeps the start at 9, the
    // text's end, so the port is empty and is refused below instead of substr throwing.
    const std::string port = _listen.substr(std::min(host.size() + 1, _listen.size()));
    // The brackets only separate an IPv6 host from its port; getaddrinfo wants "::1".
    std::erase_if(host, [](char _letter) { return _letter == '[' || _letter == ']'; });

    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (port.empty() || getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        throw std::invalid_argument(fmt::format("\"{}\" is no HOST:PORT", _listen));
    // The caller owns the whole list, and the pointer frees it with freeaddrinfo.
    return {found, &freeaddrinfo};
}

// Names the path that cannot be opened, which the later message about certificate and key would
// not.
void CheckReadable(const std::string& _path)
{
    if (!std::ifstream(_path))
        throw std::runtime_error(fmt::format("cannot read \"{}\"", _path));
}

std::string PeerOf(const sockaddr_storage& _address)
{
    char host[NI_MAXHOST] = "";
    // NI_NUMERICHOST gives the address itself without a DNS lookup, which would hold up the loop.
    // The text serves as the rate limiter's key for requests without a session.
    getnameinfo(reinterpret_cast<const sockaddr*>(&_address),
                _address.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6), host, sizeof(host), nullptr,
                0, NI_NUMERICHOST);
    return host;
}

int Listen(const addrinfo& _address)
{
    // Non-blocking, so that Accept can take clients until none is left and then return.
    // SO_REUSEADDR lets a restarted server bind while old connections still linger in the system.
    const int socket = ::socket(_address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes)) != 0 ||
        bind(socket, _address.ai_addr, _address.ai_addrlen) != 0 || listen(socket, SOMAXCONN) != 0) {
        if (socket >= 0)
            close(socket);
        return -1;
    }
    return socket;
}

} // namespace

/// One thread reads, writes and judges every connection; the dispatcher's threads answer the requests, and a
/// connection waits for its answer without being read.
class HttpServer::Listener final : public Connection::Owner {
public:
    explicit Listener(const Options& _options)
        : m_dispatcher(_options.database, _options.logLimits), m_limiter(_options.requestsPerSecond)
    {
        m_dispatcher.CheckFile(_options.database);
        // Either path turns TLS on. If just one is given, MakeTls throws because the empty path
        // cannot be read.
        if (!_options.certificate.empty() || !_options.key.empty())
            m_tls.reset(MakeTls(_options));
        const Address address = Resolve(_options.listen);
        m_socket = Listen(*address);
        if (m_socket < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}: the address is taken", _options.listen));
        m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        m_poll = epoll_create1(EPOLL_CLOEXEC);
        Watch(m_socket, LISTENER_KEY, EPOLLIN);
        Watch(m_wake, WAKE_KEY, EPOLLIN);
        // Started last, because the loop uses the dispatcher, the limiter and all three files at
        // once.
        m_thread = std::jthread([this] { Loop(); });
    }

    ~Listener()
    {
        // Reply callbacks use m_replies and m_wake, so the dispatcher is stopped while both still
        // exist. The flag is set before Wake, or the loop could wake, find it false and sleep
        // again for up to a second. The connections are cleared only after the join, since no lock
        // guards them.
        m_dispatcher.Stop();
        m_isStopping = true;
        Wake();
        m_thread.join();
        m_connections.clear();
        for (const int file : {m_socket, m_wake, m_poll})
            close(file);
    }

    // Asks the socket rather than the options, so that listening on port 0 reports the port the
    // system chose.
    int Port() const
    {
        sockaddr_storage address{};
        socklen_t size = sizeof(address);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.ss_family == AF_INET ? reinterpret_cast<sockaddr_in&>(address).sin_port
                                                  : reinterpret_cast<sockaddr_in6&>(address).sin6_port);
    }

private:
    static SSL_CTX* MakeTls(const Options& _options)
    {
        CheckReadable(_options.certificate);
        CheckReadable(_options.key);
        SSL_CTX* tls = SSL_CTX_new(TLS_server_method());
        SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION);
        // A reply waiting for the socket may grow, and so move, before its write is tried again.
        SSL_CTX_set_mode(tls, SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_ENABLE_PARTIAL_WRITE);
        if (SSL_CTX_use_certificate_chain_file(tls, _options.certificate.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(tls, _options.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_check_private_key(tls) != 1) {
            // Nothing owns the context until it is returned, so it must be freed before the throw.
            SSL_CTX_free(tls);
            ERR_clear_error();
            throw std::runtime_error(
                fmt::format("cannot listen on {}: the certificate and key are not a pair", _options.listen));
        }
        return tls;
    }

    void Watch(int _file, uint64_t _key, uint32_t _events)
    {
        epoll_event event{.events = _events, .data = {.u64 = _key}};
        epoll_ctl(m_poll, EPOLL_CTL_ADD, _file, &event);
    }

    void Wake()
    {
        const uint64_t one = 1;
        // Adds one to the eventfd's counter, from any thread. Several wakes before the loop reads
        // it merge into one, which is enough because TakeReplies empties the whole queue.
        std::ignore = write(m_wake, &one, sizeof(one));
    }

    void Loop()
    {
        // A TLS write to a peer that has gone would otherwise end the process.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        // The mask holds for this thread, which does all the socket writes. OpenSSL writes without
        // the MSG_NOSIGNAL that plain sends use.
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

        epoll_event events[256];
        auto lastSweep = std::chrono::steady_clock::now();
        while (!m_isStopping) {
            // The timeout of one second lets sweeps run without traffic. A failed wait returns -1
            // and the loop over events is skipped; events beyond 256 come with the next wait.
            const int count = epoll_wait(m_poll, events, std::size(events), 1000);
            for (int index = 0; index < count; ++index) {
                const uint64_t key = events[index].data.u64;
                if (key == LISTENER_KEY)
                    Accept();
                else if (key == WAKE_KEY)
                    TakeReplies();
                else if (const auto found = m_connections.find(key); found != m_connections.end())
                    found->second->Pump();
            }
            Bury();
            if (const auto now = std::chrono::steady_clock::now(); now - lastSweep >= std::chrono::seconds(1)) {
                lastSweep = now;
                for (auto& [key, connection] : m_connections)
                    connection->Sweep(now, IDLE_TIME);
                Bury();
                // Tries again after Accept ran out of files. It does nothing if accepting was not
                // paused.
                SetAccepting(true);
            }
        }
    }

    void Accept()
    {
        sockaddr_storage address{};
        // The size is set anew for each call because accept4 overwrites it with the length of the
        // address it returned.
        for (socklen_t size = sizeof(address);; size = sizeof(address)) {
            const int socket =
                accept4(m_socket, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                // Out of files: the waiting connections are taken once some have closed, not spun on.
                if (errno == EMFILE || errno == ENFILE)
                    SetAccepting(false);
                return;
            }
            if (m_connections.size() >= MAX_CONNECTIONS) {
                // Taken and closed rather than left in the queue, where it would make the listener
                // report ready on every wait.
                close(socket);
                continue;
            }
            const int yes = 1;
            // Sends small replies at once instead of holding them back to join later data.
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
            const uint64_t key = m_nextKey++;
            auto connection = std::make_unique<Connection>(key, socket, m_tls.get(), PeerOf(address), *this);
            // Edge-triggered in both directions, so the registration never has to change, but a
            // change is reported once. Pump must therefore read and write until the socket lets no
            // more through.
            Watch(socket, key, EPOLLIN | EPOLLOUT | EPOLLET);
            m_connections.emplace(key, std::move(connection)).first->second->Pump();
        }
    }

    void SetAccepting(bool _isAccepting)
    {
        // Keeps the listener from being added or removed twice. It is level-triggered, so clients
        // still waiting are reported as soon as it is added again.
        if (_isAccepting == m_isAccepting)
            return;
        m_isAccepting = _isAccepting;
        if (_isAccepting)
            Watch(m_socket, LISTENER_KEY, EPOLLIN);
        else
            epoll_ctl(m_poll, EPOLL_CTL_DEL, m_socket, nullptr);
    }

    /// Connections that have ended are closed outside their own calls.
    void Bury()
    {
        std::erase_if(m_connections, [](const auto& _entry) { return _entry.second->IsOver(); });
    }

    void TakeReplies()
    {
        uint64_t count = 0;
        // Resets the counter before the queue is taken. In the opposite order, a reply queued
        // between the two steps would lose its wake and lie there until another came.
        std::ignore = read(m_wake, &count, sizeof(count));
        std::vector<std::pair<uint64_t, Protocol::Reply>> replies;
        {
            const std::lock_guard lock(m_repliesMutex);
            // Swapped out so that the lock is short: Answer writes to sockets and may submit the
            // next request, and the dispatcher's callbacks need the same lock.
            replies.swap(m_replies);
        }
        for (auto& [key, reply] : replies)
            if (const auto found = m_connections.find(key); found != m_connections.end())
                found->second->Answer(std::move(reply));
    }

    /// What a request's head decides before any of its body is read.
    Exchange Begin(const RequestHead& _head, const std::string& _peer) override
    {
        // A reply set here turns the request down, and an empty one lets it through to Submit once
        // its body is complete. A path without the prefix leaves the operation empty.
        Exchange exchange;
        Protocol::Request& request = exchange.request;
        if (_head.path.starts_with(Protocol::PATH_PREFIX))
            request.operation = _head.path.substr(Protocol::PATH_PREFIX.size());
        if (const std::string_view bearer = _head.Field("authorization"); bearer.starts_with(Protocol::BEARER_PREFIX))
            request.accessToken = bearer.substr(Protocol::BEARER_PREFIX.size());
        request.appId = _head.Field(LowerName(Protocol::APP_ID_HEADER));
        request.appKey = _head.Field(LowerName(Protocol::APP_KEY_HEADER));

        const bool hasSession = Service::NeedsSession(request.operation) && !request.accessToken.empty();
        // Decided from the head alone: an operation that needs a session and comes with a token
        // gets the large limit, and all others get 4096 bytes.
        exchange.maxBytes = hasSession ? Protocol::MAX_BODY_BYTES : MAX_OPEN_BODY_BYTES;
        if (_head.method != "POST")
            exchange.reply = Refusal(405, "MethodNotAllowedParameterException", "MethodNotAllowed").ToReply();
        else if (!m_limiter.Admit(hasSession ? "session " + request.accessToken : _peer, SystemTime()))
            exchange.reply = Refusal(429, Protocol::TOO_MANY_REQUESTS_CODE, "too many requests").ToReply();
        // Reading a body only to drop it would hold the connection for as long as its sender likes. A chunked one
        // declares no length, and so none within the limit.
        if (_head.isChunked || _head.contentLength > exchange.maxBytes) {
            // An earlier 405 or 429 is kept; only a request not yet turned down gets the size
            // refusal. Without a session, 4096 bytes pass and 4097 close the connection.
            exchange.reply = exchange.reply.value_or(Refusal::TooLarge().ToReply());
            exchange.isClosing = true;
        }
        return exchange;
    }

    void Submit(uint64_t _key, Protocol::Request _request) override
    {
        // The callback only queues the reply and wakes the loop, so it never touches a connection
        // from another thread. It keeps the key and not a pointer, because the connection may be
        // gone by then.
        m_dispatcher.Submit(std::move(_request), [this, _key](Protocol::Reply _reply) {
            {
                const std::lock_guard lock(m_repliesMutex);
                m_replies.emplace_back(_key, std::move(_reply));
            }
            Wake();
        });
    }

    static std::string LowerName(std::string_view _name)
    {
        std::string lower(_name);
        // The cast to unsigned char matters: tolower is undefined for the negative values that a
        // plain char can hold.
        for (char& letter : lower)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return lower;
    }

    Dispatcher m_dispatcher;
    RateLimiter m_limiter;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_tls{nullptr, &SSL_CTX_free};
    int m_socket = -1;
    int m_wake = -1;
    int m_poll = -1;
    uint64_t m_nextKey = WAKE_KEY + 1;
    bool m_isAccepting = true;
    // Has no lock: the loop's thread uses it, and the destructor only after joining that thread.
    std::unordered_map<uint64_t, std::unique_ptr<Connection>> m_connections;
    std::mutex m_repliesMutex;
    // Guarded by m_repliesMutex, as the dispatcher's callbacks fill it while the loop empties it.
    std::vector<std::pair<uint64_t, Protocol::Reply>> m_replies;
    std::atomic<bool> m_isStopping = false;
    std::jthread m_thread;
};

HttpServer::HttpServer(const Options& _options)
    : m_listener(std::make_unique<Listener>(_options)),
      m_url(fmt::format("{}://{}:{}", _options.key.empty() ? "http" : "https", HostOf(_options.listen),
                        m_listener->Port()))
{
}

// Defined here, where Listener is complete, as the unique_ptr needs that to destroy it.
HttpServer::~HttpServer() = default;

} // namespace Kel::Server
