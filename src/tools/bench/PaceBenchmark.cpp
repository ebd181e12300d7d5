#include "engine/records/Format.h"
#include "game/missions/contents/ContentsMap.h"
#include "tools/bench/Benchmark.h"
#include "tools/drive/Driver.h"

namespace Kel {

namespace {

constexpr int SECONDS_PER_DAY = 24 * 60 * 60;

int dayCount = 14;
int minutesPerDay = 60;
int seed = 1;

int CountOpenContents()
{
    int count = 0;
    for (int content = 1; content < ToInt(eContentsType::max); ++content)
        count += ContentsMap::IsOpen(static_cast<eContentsType>(content));
    return count;
}

std::string MeasurePace()
{
    Driver driver({.seed = static_cast<uint64_t>(seed)});
    Json curve = Json::Array();
    for (int day = 1; day <= dayCount; ++day) {
        Do(driver, "enter");
        const Json reached = Do(driver, Format("autoplay {0}", minutesPerDay * 60));
        Json point;
        point.Set("minutes_played", day * minutesPerDay);
        for (const char* figure : {"best_stage", "level", "guide_step"})
            point.Set(figure, reached[figure]);
        curve.Add(point.Set("open_contents", CountOpenContents()));
        Do(driver, Format("away {0}", SECONDS_PER_DAY - minutesPerDay * 60));
    }
    return curve.ToString();
}

KEL_BENCHMARK("pace", MeasurePace,
              "How far the driver's player has come after each day, with the rest of it spent away",
              {{"--days", &dayCount}, {"--minutes", &minutesPerDay}, {"--seed", &seed}})

} // namespace

} // namespace Kel
