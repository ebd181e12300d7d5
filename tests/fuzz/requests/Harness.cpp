#include "fuzz/Harness.h"

#include "server/Service.h"
#include "server/http/HttpServer.h"
#include "server/protocol/Secrets.h"
#include "server/support/Fields.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// The first byte says which way in. Even: the rest is a series of requests, split by the byte 0x1e, each an operation,
// a line break and a body, that a new service answers for a player who has just signed in; "@inDate" and "@refresh"
// in a body stand for that player's. Odd: the rest is sent as it is to a listening server, which must answer or hang
// up, and never hang.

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
        const size_t lineEnd = std::min(piece.find('\n'), piece.size());
        std::string body(piece.substr(std::min(lineEnd + 1, piece.size())));
        body = Replace(Replace(std::move(body), "@inDate", player.inDate), "@refresh", player.refreshToken);
        requests.push_back({std::string(piece.substr(0, lineEnd)), std::move(body), player.accessToken});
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
    static HttpServer server({.database = ":memory:", .listen = "127.0.0.1:0", .requestsPerSecond = 0});
    return server;
}

void SendRaw(std::string_view _bytes)
{
    const std::string& url = GetServer().Url();
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    Require(connection >= 0 && connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0,
            "the server takes a connection");
    const timeval patience{.tv_sec = 10};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));

    for (size_t sent = 0; sent < _bytes.size();) {
        const ssize_t count = send(connection, _bytes.data() + sent, _bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            break;
        sent += static_cast<size_t>(count);
    }
    shutdown(connection, SHUT_WR);

    std::string answer;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = recv(connection, buffer, sizeof(buffer), 0)) > 0)
        answer.append(buffer, static_cast<size_t>(count));
    const bool isClosed = count == 0 || errno == ECONNRESET;
    close(connection);
    Require(isClosed, "the server answers or hangs up");
    Require(answer.empty() || answer.starts_with("HTTP/1."), "the server answers in HTTP");
    Require(answer.compare(8, 5, " 500 ") != 0, "a request's fault is never the storage's");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    if (_size == 0)
        return 0;
    const std::string_view input = Harness::AsText(_data + 1, _size - 1);
    if (_data[0] % 2 == 0)
        AskService(input);
    else
        SendRaw(input);
    return 0;
}
