#include "tools/bench/Benchmark.h"

#include <gmock/gmock.h>

#include <deque>

#include <sys/wait.h>
#include <unistd.h>

namespace Kel {

namespace {

/// A measurement started in a process of its own, as kel-bench runs each, since the game's state is one to a process.
/// Gives what the measurement printed.
class Apart {
public:
    explicit Apart(const Benchmark& _benchmark)
    {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("no pipe for the measurement");
        m_child = fork();
        if (m_child == 0) {
            close(ends[0]);
            std::string result;
            try {
                result = _benchmark.run();
            } catch (const std::exception& _error) {
                result = Json::Object().Set("error", _error.what()).ToString();
            }
            _exit(write(ends[1], result.data(), result.size()) == ssize_t(result.size()) ? 0 : 1);
        }
        close(ends[1]);
        m_output = ends[0];
    }
    Apart(const Apart&) = delete;

    Json Finish()
    {
        std::string result;
        char buffer[4096];
        for (ssize_t count; (count = read(m_output, buffer, sizeof buffer)) > 0;)
            result.append(buffer, size_t(count));
        close(m_output);
        waitpid(m_child, nullptr, 0);
        return Json::Parse(result);
    }

private:
    pid_t m_child;
    int m_output;
};

/// By popup, whether it was tapped open or shown bare.
Json ReadWays(const Json& _result)
{
    Json ways = Json::Object();
    for (const std::string& name : _result["popups"].Keys())
        ways.Set(name, _result["popups"][name]["tapped"]);
    return ways;
}

TEST(PopupBenchmarkTest, TwoPlaysOpenTheSamePopupsTheSameWay)
{
    // The play differs with the seed as it does between two builds; an hour is the least at which every way is open.
    Benchmark& popups = Benchmark::All().at("popups");
    *popups.options.at("--minutes") = 60;
    std::deque<Apart> runs;
    for (const int seed : {1, 2}) {
        *popups.options.at("--seed") = seed;
        runs.emplace_back(popups);
    }
    std::vector<Json> results;
    for (Apart& run : runs)
        results.push_back(run.Finish());
    for (const Json& result : results)
        ASSERT_FALSE(result.Has("error")) << result.ToString();
    const Json ways = ReadWays(results[0]);
    EXPECT_EQ(ways.ToString(), ReadWays(results[1]).ToString());
    // A way that no longer leads to its popup is a fault of the measurement, which says so.
    for (const Json& result : results)
        EXPECT_TRUE(result.Has("missed_ways") && result["missed_ways"]["holds"].AsBool())
            << result["missed_ways"].ToString();
    EXPECT_TRUE(ways["PopupSkillDetail"].AsBool());
    EXPECT_FALSE(ways["PopupExit"].AsBool());
}

} // namespace

} // namespace Kel
