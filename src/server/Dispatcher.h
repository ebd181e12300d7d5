#pragma once

#include "server/Service.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Kel::Server {

/// Runs the service on threads of its own, by the system's clock. SQLite has one writer at a time, so there one thread
/// takes all that is waiting into one commit. On PostgreSQL several threads take a request each.
class Dispatcher {
public:
    using OnReply = std::function<void(Protocol::Reply)>;

    /// Throws when the database cannot be opened.
    explicit Dispatcher(const std::string& _databaseUrl, LogLimits _logLimits = {}, eClock _clock = eClock::server,
                        const std::function<BootTime()>& _bootClock = {});
    ~Dispatcher();

    /// The reply comes exactly once, on any thread.
    void Submit(Protocol::Request _request, OnReply _onReply);
    /// Answers what is waiting, and turns away whatever comes later.
    void Stop();

private:
    struct Job {
        Protocol::Request request;
        OnReply onReply;
    };

    void Work(Service& _service);
    /// Empty once stopped and drained.
    std::vector<Job> TakeJobs();

    size_t m_batchSize;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_isStopping = false;
    std::deque<Service> m_services;
    std::vector<std::jthread> m_threads;
};

} // namespace Kel::Server
