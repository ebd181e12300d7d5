#pragma once

#include "server/Service.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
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

    /// Checks an SQLite file whole, as a server does as it starts: before this returns when it is small, and beside
    /// serving when it is large enough to hold the start back. A damaged one takes no more writes from then on (see
    /// Service::RefuseWrites).
    void CheckFile(const std::string& _databaseUrl);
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
    /// Empty once stopped and drained. Damage found meanwhile reaches the service first.
    std::vector<Job> TakeJobs(Service& _service);
    void NoteDamage(std::string _damage);

    size_t m_batchSize;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_isStopping = false;
    std::deque<Service> m_services;
    std::vector<std::jthread> m_threads;
    /// What the check found, or empty.
    std::string m_damage;
    /// Last, so that it has ended before the rest goes.
    std::jthread m_check;
};

} // namespace Kel::Server
