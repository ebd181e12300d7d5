/*
 * Plays hours of autoplay in a single game and samples the memory, the step times and the sizes of
 * the saved files after each hour. When the game has ended, the last hour is compared with an
 * early one, and the growth of memory and of the step in play is judged against limits. The result
 * holds these verdicts, the one on the files, and the figures of each hour.
 */
#include "engine/records/Format.h"
#include "tools/bench/Benchmark.h"
#include "tools/bench/FolderGrowth.h"
#include "tools/bench/MidGame.h"

#include <filesystem>
#include <numeric>

#include <unistd.h>

namespace Kel {

namespace fs = std::filesystem;

namespace {

constexpr int SECONDS_PER_HOUR = 60 * 60;
constexpr double MEMORY_GROWTH_LIMIT = 0.10;
constexpr double STEP_GROWTH_LIMIT = 0.25;
constexpr int PROBE_STEPS = 600;
constexpr int FIRST_COMPARED_HOUR = 2;

int hourCount = 24;
int seed = 1;

struct Sample {
    double residentMegabytes = 0;
    /// The mean step on the battle screen, by processor time.
    double stepMilliseconds = 0;
    /// The mean step of the hour's play, by processor time too.
    double playStepMilliseconds = 0;
    FolderSizes fileBytes;
};

Sample MeasureHour(MidGame& _game, const fs::path& _home)
{
    Sample sample;
    // Taken before the probe below, so that the probe's steps cannot enter the mean of the hour's
    // play.
    const std::vector<float> playSteps = _game.GetDriver().TakeStepTimes();
    // The times are in microseconds and the result in milliseconds: steps of 400 and 600 give 1000
    // / 2 / 1000 = 0.5. With no steps the divisor is held at 1 and the mean is 0.
    sample.playStepMilliseconds =
        std::accumulate(playSteps.begin(), playSteps.end(), 0.0) / double(std::max<size_t>(1, playSteps.size())) / 1e3;
    // Each step adds its share of the mean, so no division is needed after the loop.
    for (int step = 0; step < PROBE_STEPS; ++step)
        sample.stepMilliseconds += _game.MeasureStep() / PROBE_STEPS;
    sample.residentMegabytes = ReadResidentMegabytes();
    sample.fileBytes = MeasureFolder(_home);
    return sample;
}

// A fraction and not a percentage: 200 to 210 gives 0.05, and shrinking gives a negative number. A
// start of zero counts as no growth, which avoids a division by zero.
double Growth(double _from, double _to)
{
    return _from > 0 ? (_to - _from) / _from : 0;
}

std::string MeasureSoak()
{
    const fs::path home = fs::temp_directory_path() / Format("kel-soak-{0}", getpid());
    fs::create_directories(home);
    std::vector<Sample> samples;
    {
        // The inner scope ends the game before its home is removed.
        MidGame game(0, static_cast<uint64_t>(seed), home);
        // Throws away the times of the steps taken while the game was set up, so that the first
        // hour's mean covers its own play only.
        game.GetDriver().TakeStepTimes();
        for (int hour = 1; hour <= hourCount; ++hour) {
            Do(game.GetDriver(), Format("autoplay {0}", SECONDS_PER_HOUR));
            samples.push_back(MeasureHour(game, home));
        }
    }
    fs::remove_all(home);

    Json hours = Json::Array();
    for (const Sample& sample : samples) {
        Json files = Json::Object();
        for (const auto& [name, bytes] : sample.fileBytes)
            files.Set(name, bytes);
        hours.Add(Json::Object()
                      .Set("rss_mb", Round(sample.residentMegabytes))
                      .Set("step_ms", Round(sample.stepMilliseconds))
                      .Set("play_step_ms", Round(sample.playStepMilliseconds))
                      .Set("bytes", files));
    }

    // With two samples or more this is index 1, the second hour. A single sample is compared with
    // itself, so its growth is 0; with none, at throws.
    const Sample& first = samples.at(std::min<size_t>(FIRST_COMPARED_HOUR, samples.size()) - 1);
    const Sample& last = samples.back();
    std::vector<FolderSizes> folder;
    for (const Sample& sample : samples)
        folder.push_back(sample.fileBytes);
    Json result = Json::Object();
    result.Set("memory_growth", Judge(Growth(first.residentMegabytes, last.residentMegabytes), MEMORY_GROWTH_LIMIT));
    // The hour's own steps are many more than the probe's, and so the steadier measure of growth.
    result.Set("step_growth", Judge(Growth(first.playStepMilliseconds, last.playStepMilliseconds), STEP_GROWTH_LIMIT));
    // A plain figure without a limit, unlike the two above it.
    result.Set("probe_step_growth", Round(Growth(first.stepMilliseconds, last.stepMilliseconds)));
    result.Set("files", JudgeFolderGrowth(folder));
    // The verdict is worked out before it and the hours are added to the result, so it is drawn
    // from the entries above alone.
    result.Set("holds", AllHold(result)).Set("hours", hours);
    return result.ToString();
}

KEL_BENCHMARK("soak", MeasureSoak,
              "Memory, the step on the battle screen and the files of the save folder after each hour of autoplay; "
              "the growth of memory and the step from the second hour on, and each file held to its bound",
              {{"--hours", &hourCount}, {"--seed", &seed}})

} // namespace

} // namespace Kel
