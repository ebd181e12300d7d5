#include "engine/core/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

namespace Kel {

namespace {

/// More would only take turns with the frame's own thread on a large machine: the work that comes is a few dozen
/// pictures at most.
constexpr int MOST_THREADS = 3;

int CountThreads()
{
    cpu_set_t usable;
    const int processors = sched_getaffinity(0, sizeof(usable), &usable) == 0
                               ? CPU_COUNT(&usable)
                               : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(processors - 1, 1, MOST_THREADS);
}

class Pool {
public:
    ~Pool() { Stop(); }

    void Queue(std::function<void()> _work, bool _isAside)
    {
        if (m_threads.empty())
            for (int i = CountThreads(); i > 0; --i)
                m_threads.emplace_back([this](std::stop_token _stop) { Serve(_stop); });
        {
            const std::scoped_lock lock(m_mutex);
            (_isAside ? m_aside : m_waiting).push_back(std::move(_work));
        }
        m_isWaiting.notify_one();
    }

    /// Only from the thread that queues work.
    void Stop()
    {
        std::deque<std::function<void()>> dropped;
        {
            const std::scoped_lock lock(m_mutex);
            dropped.swap(m_aside);
        }
        for (std::jthread& thread : m_threads)
            thread.request_stop();
        m_isWaiting.notify_all();
        m_threads.clear();
        while (const std::function<void()> work = Take())
            work();
    }

    /// The oldest work waiting that a frame may take, taken from the queue; empty when there is none.
    std::function<void()> Take()
    {
        const std::scoped_lock lock(m_mutex);
        return TakeLocked(m_waiting);
    }

private:
    static std::function<void()> TakeLocked(std::deque<std::function<void()>>& _queue)
    {
        if (_queue.empty())
            return {};
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        return work;
    }

    void Serve(const std::stop_token& _stop)
    {
        while (true) {
            std::function<void()> work;
            {
                std::unique_lock lock(m_mutex);
                if (!m_isWaiting.wait(lock, _stop, [this] { return !m_waiting.empty() || !m_aside.empty(); }))
                    return;
                work = m_waiting.empty() ? TakeLocked(m_aside) : TakeLocked(m_waiting);
            }
            work();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_isWaiting;
    std::deque<std::function<void()>> m_waiting;
    std::deque<std::function<void()>> m_aside;
    /// Last, so that the threads stop before what they use goes.
    std::vector<std::jthread> m_threads;
};

Pool& GetPool()
{
    static Pool pool;
    return pool;
}

} // namespace

void Workers::Queue(std::function<void()> _work, bool _isAside)
{
    GetPool().Queue(std::move(_work), _isAside);
}

void Workers::Help()
{
    while (const std::function<void()> work = GetPool().Take())
        work();
}

void Workers::Stop()
{
    GetPool().Stop();
}

} // namespace Kel
