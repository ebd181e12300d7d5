#include "tools/bench/Benchmark.h"

#include <ctime>

namespace Kel {

namespace {

double ReadThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

std::map<std::string, Benchmark>& Benchmark::All()
{
    static std::map<std::string, Benchmark> benchmarks;
    return benchmarks;
}

double MeasureMilliseconds(const std::function<void()>& _work)
{
    const double start = ReadThreadMilliseconds();
    _work();
    return ReadThreadMilliseconds() - start;
}

} // namespace Kel
