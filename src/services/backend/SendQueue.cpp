/*
 * Moves each request from m_waiting to the sender and its result to m_finished, from where Poll
 * hands it to the caller. A success sends the next request at once, but only one that a Poll has
 * already let go.
 */
#include "services/backend/SendQueue.h"

#include <algorithm>
#include <utility>

namespace Kel {

void SendQueue::Start()
{
    m_isStarted = true;
    m_isPaused = false;
}

void SendQueue::Enqueue(Call _call, OnResult _onResult)
{
    m_waiting.push_back({std::move(_call), std::move(_onResult)});
}

void SendQueue::Poll()
{
    while (!m_finished.empty()) {
        const std::function<void()> deliver = std::move(m_finished.front());
        m_finished.pop_front();
        deliver();
    }
    // Done after the deliveries, so what their callbacks enqueue can leave in this same poll.
    for (Entry& entry : m_waiting)
        entry.isLetGo = true;
    SendNext();
}

std::vector<std::string> SendQueue::DropWrites(const std::function<bool(const std::string&)>& _picks)
{
    std::vector<std::string> tables;
    std::erase_if(m_waiting, [&](const Entry& _entry) {
        // A request on its way has left m_waiting and cannot be dropped.
        const bool isPicked = std::ranges::any_of(_entry.call.tables, _picks);
        if (isPicked)
            tables.insert(tables.end(), _entry.call.tables.begin(), _entry.call.tables.end());
        return isPicked;
    });
    return tables;
}

void SendQueue::Clear()
{
    m_waiting.clear();
    m_finished.clear();
}

void SendQueue::WhenSettled(std::function<void()> _action)
{
    if (m_isSending)
        m_onSettled.push_back(std::move(_action));
    else
        _action();
}

void SendQueue::SendNext()
{
    if (!m_isStarted || m_isPaused || m_isSending || m_waiting.empty() || !m_waiting.front().isLetGo)
        return;

    Entry entry = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_isSending = true;
    m_send(std::move(entry.call), [this, onResult = std::move(entry.onResult)](const BackendResult& _result) {
        // Cleared before the settled actions run, which may then pause or clear the queue before
        // SendNext looks at it.
        m_isSending = false;
        if (onResult)
            m_finished.push_back([onResult, _result] { onResult(_result); });
        for (const std::function<void()>& action : std::exchange(m_onSettled, {}))
            action();
        // After a failure the rest waits for the next poll, in which its owner can react first.
        if (_result.IsSuccess())
            SendNext();
    });
}

} // namespace Kel
