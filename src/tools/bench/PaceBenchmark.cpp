/*
 * Plays a number of days in one driver and records the progress as a curve, one point a day. Each
 * day enters the game, plays its minutes, notes what was reached and spends the rest of the 24
 * hours away. The account carries over, so every point builds on the days before it.
 */
#include <map>

#include "engine/records/Enum.h"
#include "engine/records/Format.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/contents/ContentsMap.h"
#include "tools/bench/Benchmark.h"
#include "tools/drive/Driver.h"

namespace Kel {

namespace {

constexpr int SECONDS_PER_DAY = 24 * 60 * 60;

int dayCount = 14;
int minutesPerDay = 60;
int seed = 1;
/// 1 to 5 keeps to that weapon; 0 tries each.
int weapon = 0;

int CountOpenContents()
{
    int count = 0;
    // Starts at 1, so the content with value 0 is not counted, nor is max.
    for (int content = 1; content < ToInt(eContentsType::max); ++content)
        count += ContentsMap::IsOpen(static_cast<eContentsType>(content));
    return count;
}

int CountOpenWeapons()
{
    return static_cast<int>(std::ranges::count_if(WEAPON_TYPES, &Equip::IsOpenEquipType));
}

std::string MeasurePace()
{
    Driver driver({.seed = static_cast<uint64_t>(seed)});
    // Carries its own leading space, so that with weapon 0 the command ends cleanly after the
    // seconds.
    const std::string kept = weapon > 0 ? Format(" {0}", ToName(static_cast<eEquipType>(weapon))) : "";
    Json curve = Json::Array();
    for (int day = 1; day <= dayCount; ++day) {
        Do(driver, "enter");
        const Json reached = Do(driver, Format("autoplay {0}{1}", minutesPerDay * 60, kept));
        Json point;
        // Play time alone: day 3 at 60 minutes gives 180.
        point.Set("minutes_played", day * minutesPerDay);
        for (const char* figure : {"best_stage", "level", "guide_step", "weapon"})
            point.Set(figure, reached[figure]);
        point.Set("open_contents", CountOpenContents()).Set("open_weapons", CountOpenWeapons());
        curve.Add(point);
        // With 60 minutes of play this is 86400 - 3600 = 82800 seconds. It follows the point, so
        // what the absence brings shows only in the next one.
        Do(driver, Format("away {0}", SECONDS_PER_DAY - minutesPerDay * 60));
    }
    return curve.ToString();
}

KEL_BENCHMARK("pace", MeasurePace,
              "How far the driver's player has come after each day, with the rest of it spent away",
              {{"--days", &dayCount}, {"--minutes", &minutesPerDay}, {"--seed", &seed}, {"--weapon", &weapon}})

} // namespace

} // namespace Kel
