#pragma once

#include "server/Service.h"
#include "services/backend/Transport.h"

#include <algorithm>
#include <deque>

namespace Kel {

/// A service in memory, and the faults that a test puts between it and its clients.
class ScriptedServer {
public:
    explicit ScriptedServer(std::function<int64_t()> _clock) : m_clock(std::move(_clock)) {}

    std::unique_ptr<Transport> Connect() { return std::make_unique<Line>(*this); }

    /// The next requests of that operation are not carried out, and get this.
    void Fail(std::string_view _operation, int _status, const std::string& _errorCode = {},
              const std::string& _message = {}, int _times = 1)
    {
        const std::string body = R"({"errorCode":")" + _errorCode + R"(","message":")" + _message + "\"}";
        m_faults.insert(m_faults.end(), _times, {std::string(_operation), {_status, body}, false});
    }
    /// The next ones are carried out, and their replies are lost.
    void LoseReply(std::string_view _operation, int _times = 1)
    {
        m_faults.insert(m_faults.end(), _times, {std::string(_operation), {0, "lost"}, true});
    }
    int Count(std::string_view _operation) const
    {
        return static_cast<int>(std::ranges::count(Received, _operation, &Protocol::Request::operation));
    }

    Server::Service Service{":memory:"};
    /// While true, requests stay on their way. They then arrive in the reverse order.
    bool IsHolding = false;
    std::vector<Protocol::Request> Received;

private:
    struct Fault {
        std::string operation;
        Protocol::Reply reply;
        bool isCarriedOut;
    };

    class Line : public Transport {
    public:
        explicit Line(ScriptedServer& _server) : m_server(_server) {}

        void Send(Protocol::Request _request, OnReply _onReply) override
        {
            m_held.emplace_back(std::move(_request), std::move(_onReply));
            Poll();
        }

        void Poll() override
        {
            for (; !m_server.IsHolding && !m_held.empty(); m_held.pop_back())
                m_held.back().second(m_server.Answer(m_held.back().first));
        }

    private:
        ScriptedServer& m_server;
        std::vector<std::pair<Protocol::Request, OnReply>> m_held;
    };

    Protocol::Reply Answer(const Protocol::Request& _request)
    {
        Received.push_back(_request);
        const auto found = std::ranges::find(m_faults, _request.operation, &Fault::operation);
        if (found == m_faults.end())
            return Service.Handle(_request, m_clock());
        const Fault fault = *found;
        m_faults.erase(found);
        if (fault.isCarriedOut)
            Service.Handle(_request, m_clock());
        return fault.reply;
    }

    std::function<int64_t()> m_clock;
    std::deque<Fault> m_faults;
};

} // namespace Kel
