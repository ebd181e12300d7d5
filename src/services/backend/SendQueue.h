#pragma once

#include "services/backend/BackendResult.h"
#include "services/backend/Calls.h"

#include <deque>
#include <functional>

namespace Kel {

/// Requests that leave one at a time, first in, first out. Their callbacks run only inside Poll.
class SendQueue {
public:
    using OnResult = std::function<void(const BackendResult&)>;
    using Sender = std::function<void(Call, OnResult)>;

    explicit SendQueue(Sender _send) : m_send(std::move(_send)) {}

    /// Stopping and pausing keep what is waiting. Starting ends a pause too.
    void Start();
    void Stop() { m_isStarted = false; }
    void Pause() { m_isPaused = true; }
    void Resume() { m_isPaused = false; }
    bool IsStarted() const { return m_isStarted; }

    void Enqueue(Call _call, OnResult _onResult);
    /// Delivers the results that have come, and lets go all that is waiting now.
    void Poll();

    /// Drops, unanswered, the waiting requests that write a table the test picks. Returns all tables they wrote.
    std::vector<std::string> DropWrites(const std::function<bool(const std::string&)>& _picks);
    /// Drops all that is waiting or undelivered.
    void Clear();
    /// Runs the action once no request is on its way, which may be now.
    void WhenSettled(std::function<void()> _action);

private:
    struct Entry {
        Call call;
        OnResult onResult;
        bool isLetGo = false;
    };

    void SendNext();

    Sender m_send;
    std::deque<Entry> m_waiting;
    std::deque<std::function<void()>> m_finished;
    std::vector<std::function<void()>> m_onSettled;
    bool m_isStarted = false;
    bool m_isPaused = false;
    bool m_isSending = false;
};

} // namespace Kel
