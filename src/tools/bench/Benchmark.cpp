/*
 * Holds the register of benchmarks and the helpers they share: clocks and memory read from Linux,
 * figures judged against limits, and driver commands that throw on failure. Judge builds the
 * objects that AllHold later looks for.
 */
#include "tools/bench/Benchmark.h"

#include "tools/drive/Driver.h"

#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace Kel {

namespace {

double ReadThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Unlike the monotonic clock, this one counts from the same moment as a process's start time.
double ReadBootSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

double Round(double _value)
{
    return std::round(_value * 1e4) / 1e4;
}

std::map<std::string, Benchmark>& Benchmark::All()
{
    // Benchmarks register during static initialization, whose order across source files is not
    // fixed, so the map is made on first use.
    static std::map<std::string, Benchmark> benchmarks;
    return benchmarks;
}

double MeasureMilliseconds(const std::function<void()>& _work)
{
    const double start = ReadThreadMilliseconds();
    _work();
    return ReadThreadMilliseconds() - start;
}

Json Judge(double _value, double _limit)
{
    // The comparison uses the unrounded value: 5.00001 against a limit of 5 shows as 5 and yet
    // does not hold.
    return Json::Object().Set("value", Round(_value)).Set("limit", _limit).Set("holds", _value <= _limit);
}

bool AllHold(const Json& _figures)
{
    if (_figures.Kind() == Json::eKind::array)
        return std::ranges::all_of(_figures.Items(), AllHold);
    if (_figures.Kind() != Json::eKind::object)
        return true;
    // Both keys together mark a figure made by Judge. Other objects are searched member by member,
    // and plain values or empty containers count as holding.
    if (_figures.Has("holds") && _figures.Has("limit"))
        return _figures["holds"].AsBool();
    return std::ranges::all_of(_figures.Keys(), [&](const std::string& _key) { return AllHold(_figures[_key]); });
}

double ReadPeakResidentMegabytes(const std::string& _process)
{
    std::ifstream file("/proc/" + _process + "/status");
    for (std::string line; std::getline(file, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find(':') + 1)) / 1024;
    throw std::runtime_error("There is no process " + _process);
}

double SecondsSinceProcessStart()
{
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The start time is the twenty-second field, and the second, the name, may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22; ++index)
        fields >> field;
    // The field counts clock ticks since boot: at 100 ticks a second, 12345 means 123.45 seconds.
    return ReadBootSeconds() - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Json Do(Driver& _driver, const std::string& _command)
{
    Json answer = _driver.Execute(_command);
    if (!answer["ok"].AsBool())
        throw std::runtime_error(answer["error"].AsText());
    return answer;
}

} // namespace Kel
