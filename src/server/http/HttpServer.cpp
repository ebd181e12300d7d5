#include "server/http/HttpServer.h"

#include "server/Dispatcher.h"
#include "server/http/RateLimiter.h"
#include "server/support/Refusal.h"

#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <microhttpd.h>
#include <netdb.h>
#include <utility>

namespace Kel::Server {

namespace {

constexpr unsigned IDLE_SECONDS = 120;
constexpr unsigned MAX_CONNECTIONS = 10000;
/// Requests without a session are small, and anybody can send them.
constexpr size_t MAX_OPEN_BODY_BYTES = 4096;

using Address = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

std::string HostOf(const std::string& _listen)
{
    return _listen.substr(0, _listen.rfind(':'));
}

Address Resolve(const std::string& _listen)
{
    std::string host = HostOf(_listen);
    const std::string port = _listen.substr(std::min(host.size() + 1, _listen.size()));
    std::erase_if(host, [](char _letter) { return _letter == '[' || _letter == ']'; });

    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (port.empty() || getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        throw std::invalid_argument(fmt::format("\"{}\" is no HOST:PORT", _listen));
    return {found, &freeaddrinfo};
}

std::string ReadPem(const std::string& _path)
{
    std::ifstream file(_path);
    if (!file)
        throw std::runtime_error(fmt::format("cannot read \"{}\"", _path));
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string GetHeader(MHD_Connection* _connection, const char* _name)
{
    const char* value = MHD_lookup_connection_value(_connection, MHD_HEADER_KIND, _name);
    return value ? value : "";
}

std::string GetPeer(MHD_Connection* _connection)
{
    const sockaddr* address = MHD_get_connection_info(_connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    char host[NI_MAXHOST] = "";
    getnameinfo(address, address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6), host, sizeof(host),
                nullptr, 0, NI_NUMERICHOST);
    return host;
}

/// Whether the body may be longer than the limit. A chunked one declares no length, and would only be found too long
/// once more than the limit had come, when the library no longer lets a reply be given.
bool MayExceed(MHD_Connection* _connection, size_t _maxBytes)
{
    if (GetHeader(_connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).find("chunked") != std::string::npos)
        return true;
    const std::string declared = GetHeader(_connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    size_t length = 0;
    const auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
    return error == std::errc::result_out_of_range || length > _maxBytes;
}

MHD_Result Respond(MHD_Connection* _connection, Protocol::Reply& _reply, bool _isClosing)
{
    MHD_Response* response =
        MHD_create_response_from_buffer(_reply.body.size(), _reply.body.data(), MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    if (_isClosing)
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result result = MHD_queue_response(_connection, _reply.status, response);
    MHD_destroy_response(response);
    return result;
}

} // namespace

/// One thread serves all connections. A connection sleeps while the dispatcher has its request.
class HttpServer::Listener {
public:
    explicit Listener(const Options& _options)
        : m_dispatcher(_options.database, _options.logLimits), m_limiter(_options.requestsPerSecond)
    {
        m_dispatcher.CheckFile(_options.database);
        const Address address = Resolve(_options.listen);
        unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
        if (address->ai_family == AF_INET6)
            flags |= MHD_USE_IPv6;

        std::vector<MHD_OptionItem> options{{MHD_OPTION_SOCK_ADDR, 0, address->ai_addr},
                                            {MHD_OPTION_CONNECTION_TIMEOUT, IDLE_SECONDS, nullptr},
                                            {MHD_OPTION_CONNECTION_LIMIT, MAX_CONNECTIONS, nullptr}};
        if (!_options.certificate.empty() || !_options.key.empty()) {
            flags |= MHD_USE_TLS;
            m_certificate = ReadPem(_options.certificate);
            m_key = ReadPem(_options.key);
            options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, m_certificate.data()});
            options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, m_key.data()});
        }
        options.push_back({MHD_OPTION_END, 0, nullptr});

        m_daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &OnRequest, this, MHD_OPTION_NOTIFY_COMPLETED,
                                    &OnCompleted, nullptr, MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
        if (!m_daemon)
            throw std::runtime_error(fmt::format("cannot listen on {}: the address is taken{}", _options.listen,
                                                 m_key.empty() ? "" : ", or the certificate and key are not a pair"));
    }

    ~Listener()
    {
        // No connection may be asleep when the daemon stops.
        {
            const std::lock_guard lock(m_stopMutex);
            m_isStopping = true;
        }
        m_dispatcher.Stop();
        MHD_stop_daemon(m_daemon);
    }

    int Port() const { return MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT)->port; }

private:
    struct Exchange {
        Protocol::Request request;
        size_t maxBytes = 0;
        std::optional<Protocol::Reply> reply;
        /// The reply goes before the body is read, and the connection with it.
        bool isClosing = false;
    };

    static MHD_Result OnRequest(void* _listener, MHD_Connection* _connection, const char* _path, const char* _method,
                                const char*, const char* _data, size_t* _size, void** _exchange)
    {
        auto& listener = *static_cast<Listener*>(_listener);
        if (!*_exchange) {
            Exchange* exchange = listener.Begin(_connection, _path, _method).release();
            *_exchange = exchange;
            return exchange->isClosing ? Respond(_connection, *exchange->reply, true) : MHD_YES;
        }

        auto& exchange = *static_cast<Exchange*>(*_exchange);
        if (*_size > 0) {
            Receive(exchange, {_data, std::exchange(*_size, 0)});
            return MHD_YES;
        }
        return exchange.reply ? Respond(_connection, *exchange.reply, false) : listener.Submit(_connection, exchange);
    }

    static void OnCompleted(void*, MHD_Connection*, void** _exchange, MHD_RequestTerminationCode)
    {
        delete static_cast<Exchange*>(std::exchange(*_exchange, nullptr));
    }

    std::unique_ptr<Exchange> Begin(MHD_Connection* _connection, std::string_view _path, std::string_view _method)
    {
        auto exchange = std::make_unique<Exchange>();
        Protocol::Request& request = exchange->request;
        if (_path.starts_with(Protocol::PATH_PREFIX))
            request.operation = _path.substr(Protocol::PATH_PREFIX.size());
        if (const std::string bearer = GetHeader(_connection, MHD_HTTP_HEADER_AUTHORIZATION);
            bearer.starts_with(Protocol::BEARER_PREFIX))
            request.accessToken = bearer.substr(Protocol::BEARER_PREFIX.size());
        request.appId = GetHeader(_connection, Protocol::APP_ID_HEADER);
        request.appKey = GetHeader(_connection, Protocol::APP_KEY_HEADER);

        const bool hasSession = Service::NeedsSession(request.operation) && !request.accessToken.empty();
        exchange->maxBytes = hasSession ? Protocol::MAX_BODY_BYTES : MAX_OPEN_BODY_BYTES;
        if (_method != MHD_HTTP_METHOD_POST)
            exchange->reply = Refusal(405, "MethodNotAllowedParameterException", "MethodNotAllowed").ToReply();
        else if (!m_limiter.Admit(hasSession ? "session " + request.accessToken : GetPeer(_connection), SystemTime()))
            exchange->reply = Refusal(429, Protocol::TOO_MANY_REQUESTS_CODE, "too many requests").ToReply();
        // Reading a body only to drop it would hold the connection for as long as its sender likes.
        if (MayExceed(_connection, exchange->maxBytes)) {
            exchange->reply = exchange->reply.value_or(Refusal::TooLarge().ToReply());
            exchange->isClosing = true;
        }
        return exchange;
    }

    /// The body of a refused request is read and dropped, so that its sender gets to hear the refusal.
    static void Receive(Exchange& _exchange, std::string_view _data)
    {
        if (!_exchange.reply && _exchange.request.body.size() + _data.size() > _exchange.maxBytes)
            _exchange.reply = Refusal::TooLarge().ToReply();
        if (!_exchange.reply)
            _exchange.request.body += _data;
    }

    MHD_Result Submit(MHD_Connection* _connection, Exchange& _exchange)
    {
        const std::lock_guard lock(m_stopMutex);
        if (m_isStopping)
            return MHD_NO;
        MHD_suspend_connection(_connection);
        m_dispatcher.Submit(std::move(_exchange.request), [_connection, &_exchange](Protocol::Reply _reply) {
            _exchange.reply = std::move(_reply);
            MHD_resume_connection(_connection);
        });
        return MHD_YES;
    }

    Dispatcher m_dispatcher;
    RateLimiter m_limiter;
    std::string m_certificate;
    std::string m_key;
    std::mutex m_stopMutex;
    bool m_isStopping = false;
    MHD_Daemon* m_daemon = nullptr;
};

HttpServer::HttpServer(const Options& _options)
    : m_listener(std::make_unique<Listener>(_options)),
      m_url(fmt::format("{}://{}:{}", _options.key.empty() ? "http" : "https", HostOf(_options.listen),
                        m_listener->Port()))
{
}

HttpServer::~HttpServer() = default;

} // namespace Kel::Server
