#include "server/Dispatcher.h"

#include "server/support/Refusal.h"

namespace Kel::Server {

constexpr int POSTGRES_CONNECTIONS = 8;
constexpr size_t SQLITE_BATCH_SIZE = 64;
constexpr size_t MAX_WAITING_JOBS = 4096;

Dispatcher::Dispatcher(const std::string& _databaseUrl, LogLimits _logLimits, eClock _clock,
                       const std::function<BootTime()>& _bootClock)
    : m_batchSize(Database::IsPostgres(_databaseUrl) ? 1 : SQLITE_BATCH_SIZE)
{
    for (int count = Database::IsPostgres(_databaseUrl) ? POSTGRES_CONNECTIONS : 1; count > 0; --count)
        m_services.emplace_back(_databaseUrl, eDurability::power_loss, _logLimits, _clock, _bootClock);
    for (Service& service : m_services)
        m_threads.emplace_back([this, &service] { Work(service); });
}

Dispatcher::~Dispatcher()
{
    Stop();
}

void Dispatcher::Submit(Protocol::Request _request, OnReply _onReply)
{
    std::unique_lock lock(m_mutex);
    if (m_isStopping || m_jobs.size() >= MAX_WAITING_JOBS) {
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
    m_wake.notify_all();
    m_threads.clear();
}

void Dispatcher::Work(Service& _service)
{
    for (std::vector<Job> jobs = TakeJobs(); !jobs.empty(); jobs = TakeJobs()) {
        std::vector<Protocol::Request> requests;
        for (Job& job : jobs)
            requests.push_back(std::move(job.request));
        std::vector<Protocol::Reply> replies = _service.Handle(requests, SystemTime());
        for (size_t index = 0; index < jobs.size(); ++index)
            jobs[index].onReply(std::move(replies[index]));
    }
}

std::vector<Dispatcher::Job> Dispatcher::TakeJobs()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_isStopping || !m_jobs.empty(); });
    std::vector<Job> jobs;
    for (; !m_jobs.empty() && jobs.size() < m_batchSize; m_jobs.pop_front())
        jobs.push_back(std::move(m_jobs.front()));
    return jobs;
}

} // namespace Kel::Server
