#include "services/backend/Transport.h"
#include "server/Dispatcher.h"

#include <algorithm>
#include <condition_variable>
#include <future>
#include <utility>

namespace Kel {

namespace {

/// A device keeps a few hours of play's logs (a busy hour writes some 500), so that its file stays small however long
/// it is played.
constexpr Server::LogLimits DEVICE_LOGS{.rows = 5'000};
/// How long a poll waits for the requests sent since the last one. A read takes the service a fraction of this, so a
/// request sent during a frame is answered in it rather than a whole step later; a write that waits for the disk is
/// not waited for.
constexpr auto QUICK_REPLY = std::chrono::milliseconds(2);

// Both open the database with the first request, so that a failure to do so is an answer like any other.

class EmbeddedTransport : public Transport {
public:
    EmbeddedTransport(std::string _path, std::function<Server::BootTime()> _bootClock)
        : m_path(std::move(_path)), m_bootClock(std::move(_bootClock))
    {
    }

    void Send(Protocol::Request _request, OnReply _onReply) override
    {
        // Callbacks never leave the main thread; only their numbers do.
        const uint64_t number = ++m_lastNumber;
        m_waiting.emplace(number, std::move(_onReply));
        if (m_dispatcher) {
            Submit(number, std::move(_request));
            return;
        }
        m_unopened.emplace_back(number, std::move(_request));
        // The open checks the whole file, which takes a moment that the game's frames must not wait for.
        if (!m_opening.valid())
            m_opening = std::async(std::launch::async, [path = m_path, bootClock = m_bootClock] {
                std::unique_ptr<Server::Dispatcher> dispatcher;
                Server::Service::OpenOwnFile(path, [&] {
                    dispatcher =
                        std::make_unique<Server::Dispatcher>(path, DEVICE_LOGS, Server::eClock::device, bootClock);
                });
                return dispatcher;
            });
    }

    void Poll() override
    {
        if (m_opening.valid() && m_opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            TakeOpened();

        std::unique_lock lock(m_mutex);
        const uint64_t sentSince = std::exchange(m_polledUpTo, m_lastNumber);
        const auto isNew = [sentSince](const auto& _entry) { return _entry.first > sentSince; };
        // Nothing that waits for the open is answered meanwhile.
        const auto submitted =
            static_cast<std::ptrdiff_t>(m_lastNumber - sentSince) - std::ranges::count_if(m_unopened, isNew);
        m_isAnswered.wait_for(lock, QUICK_REPLY, [&] { return std::ranges::count_if(m_answered, isNew) >= submitted; });
        auto answered = std::exchange(m_answered, {});
        lock.unlock();
        for (auto& [number, reply] : answered)
            m_waiting.extract(number).mapped()(std::move(reply));
    }

    void Wait(std::chrono::milliseconds _atMost) override
    {
        std::unique_lock lock(m_mutex);
        m_isAnswered.wait_for(lock, _atMost, [&] { return !m_answered.empty(); });
    }

private:
    void Submit(uint64_t _number, Protocol::Request _request)
    {
        m_dispatcher->Submit(std::move(_request), [this, _number](Protocol::Reply _reply) {
            {
                const std::lock_guard lock(m_mutex);
                m_answered.emplace_back(_number, std::move(_reply));
            }
            m_isAnswered.notify_one();
        });
    }

    /// Sends what waited for the open, or answers it with the failure, after which the next request tries again.
    void TakeOpened()
    {
        try {
            m_dispatcher = m_opening.get();
        } catch (const std::exception& error) {
            for (const auto& [number, request] : std::exchange(m_unopened, {}))
                m_waiting.extract(number).mapped()({0, error.what()});
            return;
        }
        for (auto& [number, request] : std::exchange(m_unopened, {}))
            Submit(number, std::move(request));
    }

    std::string m_path;
    std::function<Server::BootTime()> m_bootClock;
    uint64_t m_lastNumber = 0;
    /// The last request sent before the last poll.
    uint64_t m_polledUpTo = 0;
    std::unordered_map<uint64_t, OnReply> m_waiting;
    /// What was sent before the database was open.
    std::vector<std::pair<uint64_t, Protocol::Request>> m_unopened;
    std::mutex m_mutex;
    std::condition_variable m_isAnswered;
    std::vector<std::pair<uint64_t, Protocol::Reply>> m_answered;
    /// Last, so that their threads have ended before the rest goes.
    std::future<std::unique_ptr<Server::Dispatcher>> m_opening;
    std::unique_ptr<Server::Dispatcher> m_dispatcher;
};

class SteppedTransport : public Transport {
public:
    SteppedTransport(std::string _path, std::function<int64_t()> _clock, std::function<Server::BootTime()> _bootClock)
        : m_path(std::move(_path)), m_clock(std::move(_clock)), m_bootClock(std::move(_bootClock))
    {
    }

    void Send(Protocol::Request _request, OnReply _onReply) override
    {
        try {
            // Hours pass in seconds here, and waiting for the disk at every commit would take most of the time.
            if (!m_service)
                Server::Service::OpenOwnFile(m_path, [this] {
                    m_service.emplace(m_path, Server::eDurability::crash, DEVICE_LOGS, Server::eClock::device,
                                      m_bootClock);
                });
        } catch (const std::exception& error) {
            _onReply({0, error.what()});
            return;
        }
        _onReply(m_service->Handle(_request, m_clock()));
    }

private:
    std::string m_path;
    std::function<int64_t()> m_clock;
    std::function<Server::BootTime()> m_bootClock;
    std::optional<Server::Service> m_service;
};

} // namespace

std::unique_ptr<Transport> Transport::MakeEmbedded(std::string _databasePath,
                                                   std::function<Server::BootTime()> _bootClock)
{
    return std::make_unique<EmbeddedTransport>(std::move(_databasePath), std::move(_bootClock));
}

std::unique_ptr<Transport> Transport::MakeStepped(std::string _databasePath, std::function<int64_t()> _clock,
                                                  std::function<Server::BootTime()> _bootClock)
{
    return std::make_unique<SteppedTransport>(std::move(_databasePath), std::move(_clock), std::move(_bootClock));
}

} // namespace Kel
