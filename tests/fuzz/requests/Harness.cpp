#include "fuzz/Harness.h"

#include "server/Service.h"
#include "server/http/HttpServer.h"
#include "server/protocol/Secrets.h"
#include "server/support/Fields.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// The first byte says which way in. Even: the rest is a series of requests, split by the byte 0x1e, each an operation,
// a line break and a body, that a new service answers for a player who has just signed in; "@inDate" and "@refresh"
// in a body stand for that player's. Odd: the rest is a request line such as "POST /v1/server/time", header lines, an
// empty line and the body, which a listening server must answer or hang up on, but never leave waiting.

using namespace Kel;
using namespace Kel::Server;
using Harness::Require;

namespace {

constexpr char SEPARATOR = '\x1e';
constexpr Time NOW = 1'799'053'200;

struct Player {
    std::string accessToken;
    std::string refreshToken;
    std::string inDate;
};

std::string Replace(std::string _text, std::string_view _from, std::string_view _to)
{
    for (size_t at = 0; (at = _text.find(_from, at)) != std::string::npos; at += _to.size())
        _text.replace(at, _from.size(), _to);
    return _text;
}

void CheckReply(const Protocol::Reply& _reply)
{
    // A request can be wrong in many ways, but none of them is the storage's fault.
    Require(_reply.status >= 200 && _reply.status < 600 && _reply.status != 500, "a reply has a fitting status");
    const Json body = Json::parse(_reply.body, nullptr, false);
    Require(body.is_object(), "a reply is a JSON object");
    if (_reply.status >= 400)
        Require(body.contains("errorCode") && body.contains("message"), "a refusal says what it is");
}

Player SignIn(Service& _service)
{
    const Json body{{"id", std::string(2 * Protocol::ID_BYTES, 'a')},
                    {"secret", std::string(2 * Protocol::SECRET_BYTES, 'b')},
                    {"installation", std::string(2 * Protocol::ID_BYTES, 'c')},
                    {"isNew", true}};
    const Protocol::Reply reply = _service.Handle({std::string(Protocol::Op::GUEST_SIGN_IN), body.dump()}, NOW);
    const Json answer = Json::parse(reply.body);
    Require(reply.status == 201, "a guest can sign in");
    return {answer.value("accessToken", ""), answer.value("refreshToken", ""), answer.value("inDate", "")};
}

void AskService(std::string_view _input)
{
    Service service(":memory:", eDurability::crash);
    const Player player = SignIn(service);
    std::vector<Protocol::Request> requests;
    for (size_t start = 0; start <= _input.size();) {
        const size_t end = std::min(_input.find(SEPARATOR, start), _input.size());
        const std::string_view piece = _input.substr(start, end - start);
        const auto [name, text] = Harness::SplitHeading(piece);
        std::string body =
            Replace(Replace(std::string(text), "@inDate", player.inDate), "@refresh", player.refreshToken);
        requests.push_back({std::string(name), std::move(body), player.accessToken});
        start = end + 1;
    }
    // Once together, as the dispatcher batches them, and once more one by one.
    for (const Protocol::Reply& reply : service.Handle(requests, NOW))
        CheckReply(reply);
    for (const Protocol::Request& request : requests)
        CheckReply(service.Handle(request, NOW + 1));
}

/// One server for the whole run: starting one for each input would measure nothing but the start.
HttpServer& GetServer()
{
    // OpenSSL cleans up at exit, after what started after it: here the server's threads, which hold some of its state.
    static const std::string openSslFirst = Protocol::Hash({});
    static HttpServer server({.database = ":memory:", .listen = "127.0.0.1:0", .requestsPerSecond = 0});
    return server;
}

/// Whatever could tell where the request ends is left out, so that each one is whole and must have an answer.
bool IsFramingSafe(std::string_view _header)
{
    std::string name(_header.substr(0, _header.find(':')));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char _byte) { return std::tolower(_byte); });
    return _header.find(':') != std::string_view::npos && name != "content-length" && name != "transfer-encoding" &&
           name != "connection" &&
           std::none_of(_header.begin(), _header.end(), [](char _byte) { return _byte == '\r' || _byte == '\0'; });
}

std::string MakeHttpRequest(std::string_view _input)
{
    const size_t headEnd = std::min(_input.find("\n\n"), _input.size());
    const std::string_view body = _input.substr(std::min(headEnd + 2, _input.size()));
    const std::string_view head = _input.substr(0, headEnd);
    const size_t firstEnd = std::min(head.find('\n'), head.size());
    std::string request = Replace(std::string(head.substr(0, firstEnd)), "\r", "") + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (size_t start = firstEnd + 1; start < head.size();) {
        const size_t end = std::min(head.find('\n', start), head.size());
        if (const std::string_view header = head.substr(start, end - start); IsFramingSafe(header))
            request += std::string(header) + "\r\n";
        start = end + 1;
    }
    return request + "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           std::string(body);
}

void SendHttp(std::string_view _input)
{
    const std::string& url = GetServer().Url();
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    Require(connection >= 0 && connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0,
            "the server takes a connection");
    const timeval patience{.tv_sec = 10};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));

    const std::string request = MakeHttpRequest(_input);
    for (size_t sent = 0; sent < request.size();) {
        const ssize_t count = send(connection, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            break;
        sent += static_cast<size_t>(count);
    }

    std::string answer;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = recv(connection, buffer, sizeof(buffer), 0)) > 0)
        answer.append(buffer, static_cast<size_t>(count));
    const bool isTimedOut = count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    close(connection);
    Require(!isTimedOut, "the server answers a whole request");
    // What is not HTTP at all, the server answers with 400, or hangs up on.
    Require(answer.empty() || answer.starts_with("HTTP/1."), "the server answers in HTTP");
    Require(answer.find(" 500 ") != std::string("HTTP/1.1").size(), "a request's fault is never the storage's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    if (_size == 0)
        return 0;
    const std::string_view input = Harness::AsText(_data + 1, _size - 1);
    if (_data[0] % 2 == 0)
        AskService(input);
    else
        SendHttp(input);
    return 0;
}
