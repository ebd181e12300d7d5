/*
 * Queues requests from any thread and answers them on worker threads, each with a Service of its
 * own. Submit fills a bounded queue; Work takes batches from it through TakeJobs and gives each
 * job the reply of the same index. One mutex guards the queue, the stop flag and the damage text,
 * and one condition variable announces a change to them.
 */
#include "server/Dispatcher.h"

#include "server/support/Refusal.h"

#include <filesystem>

namespace Kel::Server {

constexpr int POSTGRES_CONNECTIONS = 8;
constexpr size_t SQLITE_BATCH_SIZE = 64;
constexpr size_t MAX_WAITING_JOBS = 4096;
/// A check reads about a megabyte a millisecond, so the start waits for one of a file up to this.
constexpr uintmax_t CHECKED_BEFORE_SERVING = uintmax_t{64} << 20;

Dispatcher::Dispatcher(const std::string& _databaseUrl, LogLimits _logLimits, eClock _clock,
                       const std::function<BootTime()>& _bootClock)
    : m_batchSize(Database::IsPostgres(_databaseUrl) ? 1 : SQLITE_BATCH_SIZE)
{
    for (int count = Database::IsPostgres(_databaseUrl) ? POSTGRES_CONNECTIONS : 1; count > 0; --count)
        m_services.emplace_back(_databaseUrl, eDurability::power_loss, _logLimits, _clock, _bootClock);
    // Threads start once all services are built, since each keeps a reference to its own.
    for (Service& service : m_services)
        m_threads.emplace_back([this, &service] { Work(service); });
}

Dispatcher::~Dispatcher()
{
    Stop();
}

void Dispatcher::CheckFile(const std::string& _databaseUrl)
{
    if (Database::IsPostgres(_databaseUrl))
        return;
    uintmax_t bytes = 0;
    // The write-ahead log counts too: 60 MB beside a log of 10 MB is checked in the background. A
    // size that cannot be read counts as 0.
    for (const char* suffix : {"", "-wal"}) {
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(_databaseUrl + suffix, error);
        bytes += error ? 0 : size;
    }
    if (bytes <= CHECKED_BEFORE_SERVING)
        NoteDamage(Database::FindDamage(_databaseUrl));
    else
        m_check = std::jthread(
            [this, _databaseUrl](std::stop_token _stop) { NoteDamage(Database::FindDamage(_databaseUrl, _stop)); });
}

void Dispatcher::NoteDamage(std::string _damage)
{
    if (_damage.empty())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_damage = std::move(_damage);
    }
    // Wakes all, because every worker has to tell its own service.
    m_wake.notify_all();
}

void Dispatcher::Submit(Protocol::Request _request, OnReply _onReply)
{
    std::unique_lock lock(m_mutex);
    if (m_isStopping || m_jobs.size() >= MAX_WAITING_JOBS) {
        // Unlocked first, so that the callback may call Submit again without a deadlock.
        lock.unlock();
        _onReply(Refusal(503, "ETIMEDOUT", "Response timeout: the service is busy").ToReply());
        return;
    }
    m_jobs.push_back({std::move(_request), std::move(_onReply)});
    m_wake.notify_one();
}

void Dispatcher::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_isStopping = true;
    }
    m_check.request_stop();
    m_wake.notify_all();
    // Destroying a jthread joins it, so this returns after the workers have drained the queue.
    m_threads.clear();
}

void Dispatcher::Work(Service& _service)
{
    for (std::vector<Job> jobs = TakeJobs(_service); !jobs.empty(); jobs = TakeJobs(_service)) {
        std::vector<Protocol::Request> requests;
        for (Job& job : jobs)
            requests.push_back(std::move(job.request));
        std::vector<Protocol::Reply> replies = _service.Handle(requests, SystemTime());
        for (size_t index = 0; index < jobs.size(); ++index)
            jobs[index].onReply(std::move(replies[index]));
    }
}

std::vector<Dispatcher::Job> Dispatcher::TakeJobs(Service& _service)
{
    std::unique_lock lock(m_mutex);
    const auto isDamageNew = [&] { return !m_damage.empty() && !_service.IsRefusingWrites(); };
    m_wake.wait(lock, [&] { return m_isStopping || !m_jobs.empty() || isDamageNew(); });
    if (isDamageNew()) {
        // Copied, so that the other threads need not wait for the lock while the service is told.
        const std::string damage = m_damage;
        lock.unlock();
        _service.RefuseWrites(damage);
        lock.lock();
        // Waits again, as others may have emptied the queue meanwhile, and an empty batch would
        // end this thread.
        m_wake.wait(lock, [&] { return m_isStopping || !m_jobs.empty(); });
    }
    std::vector<Job> jobs;
    for (; !m_jobs.empty() && jobs.size() < m_batchSize; m_jobs.pop_front())
        jobs.push_back(std::move(m_jobs.front()));
    return jobs;
}

} // namespace Kel::Server
