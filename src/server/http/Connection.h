#pragma once

#include "server/http/RequestHead.h"
#include "server/protocol/Protocol.h"

#include <chrono>
#include <openssl/types.h>
#include <optional>

namespace Kel::Server {

/// One request as its head has it, and its reply once there is one.
struct Exchange {
    Protocol::Request request;
    size_t maxBytes = 0;
    /// Set by the head when it is turned down; the body is still read, within its limit, and dropped.
    std::optional<Protocol::Reply> reply;
    /// The reply goes before the body is read, and the connection with it.
    bool isClosing = false;
};

/// One client's socket, over TLS or not: the heads and bodies that come on it one after another, and the replies
/// that go back in their order. Every call is made on the server's one thread.
class Connection {
public:
    /// What the server does with the requests that a connection reads.
    class Owner {
    public:
        virtual Exchange Begin(const RequestHead& _head, const std::string& _peer) = 0;
        /// The reply comes back through `Answer`.
        virtual void Submit(uint64_t _key, Protocol::Request _request) = 0;

    protected:
        ~Owner() = default;
    };

    using Clock = std::chrono::steady_clock;

    /// Takes the socket, which it closes; a null `_tls` speaks plain HTTP.
    Connection(uint64_t _key, int _socket, SSL_CTX* _tls, std::string _peer, Owner& _owner);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Reads and writes all that the socket lets, now.
    void Pump();
    /// The reply of the request submitted last.
    void Answer(Protocol::Reply _reply);
    /// Ends the connection if it has been still for too long; one waiting for its reply is not still.
    void Sweep(Clock::time_point _now, Clock::duration _idleTime);
    /// Whether it has ended, to be closed.
    bool IsOver() const { return m_stage == eStage::over; }

private:
    enum class eStage { handshake, head, body, waiting, closing, draining, over };

    /// Bytes read; 0 at the end of what comes, -1 when none can be had yet, -2 on a broken connection.
    ssize_t Receive(char* _buffer, size_t _size);
    ssize_t Send(const char* _bytes, size_t _size);
    void Handshake();
    void ReadAll();
    void Take();
    void OnEnd();
    void Reply(const Protocol::Reply& _reply, bool _isClosing);
    void Flush();

    uint64_t m_key;
    int m_socket;
    SSL* m_tls = nullptr;
    std::string m_peer;
    Owner& m_owner;
    eStage m_stage;
    HeadReader m_reader;
    Exchange m_exchange;
    uint64_t m_bodyLeft = 0;
    bool m_isKeptAlive = true;
    std::string m_in;
    std::string m_out;
    size_t m_sent = 0;
    Clock::time_point m_lastActive = Clock::now();
};

} // namespace Kel::Server
