/*
 * Shares out indices among one thread per core and gathers what goes wrong.
 */
#include "tools/pack/Parallel.h"

#include "engine/records/Strings.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Kel::Pack {

void ForEachInParallel(size_t _count, const std::function<void(size_t)>& _work)
{
    // Each index has its own slot, so threads need no lock and the errors come out in index order.
    std::vector<std::string> errors(_count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = 0; (index = next++) < _count;) {
            try {
                _work(index);
            } catch (const std::exception& error) {
                errors[index] = error.what();
            }
        }
    };
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads)
        thread = std::jthread(work);
    // Joins the threads; the errors may be read only after that.
    threads.clear();

    std::erase(errors, "");
    if (!errors.empty())
        throw std::runtime_error(Join(errors, "\n"));
}

} // namespace Kel::Pack
