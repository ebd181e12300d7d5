/*
 * Two benchmarks of the game in a real window, each started on a home that has been played
 * beforehand. One judges the peak memory after a round of the menus, the other the processor time
 * used while the window is off the screen. Both first wait for the game's own reports, so that a
 * slow launch does not eat into the timed part, and then sleep by the wall clock.
 */
#include "tools/bench/Benchmark.h"
#include "tools/bench/MidGame.h"
#include "tools/bench/WindowedGame.h"

#include <thread>

namespace Kel {

namespace {

constexpr double DRIVER_MEMORY_LIMIT_MB = 150;
constexpr double WINDOW_MEMORY_LIMIT_MB = 250;
constexpr double MINIMIZED_CPU_LIMIT_PERCENT = 1;
// Keeps the work of minimising itself out of the measured stretch.
constexpr auto SETTLING_TIME = std::chrono::seconds(2);
constexpr int MAX_LAUNCH_SECONDS = 120;
/// Five seconds a menu, and the notices of the start to close first.
constexpr int MAX_MENU_SECONDS = 90;

int minutesPlayed = 120;
int windowSeconds = 60;
int minimizedSeconds = 30;
int seed = 1;

std::string MeasureMemory()
{
    // Declared outside the block below, so that the home outlasts the game that plays on it.
    const PlayedHome home(minutesPlayed, static_cast<uint64_t>(seed), true);
    double windowMegabytes = 0;
    {
        WindowedGame game(home.Path(), true);
        game.WaitFor("battle_frame_s", MAX_LAUNCH_SECONDS);
        // Each wait has its own limit, counted from its call, so the menus get their full time
        // however long the launch took.
        game.WaitFor("menus_opened", MAX_MENU_SECONDS);
        std::this_thread::sleep_for(std::chrono::seconds(windowSeconds));
        // Has to be read while the game still runs, as it is looked up by the process. Being a
        // peak, it also covers the launch and the menus, not just the time in battle.
        windowMegabytes = game.ReadPeakResidentMegabytes();
    }
    Json result = Json::Object();
    result.Set("driver_rss_mb", Judge(home.DriverMegabytes(), DRIVER_MEMORY_LIMIT_MB));
    result.Set("window_rss_mb", Judge(windowMegabytes, WINDOW_MEMORY_LIMIT_MB));
    return result.Set("holds", AllHold(result)).ToString();
}

std::string MeasureMinimized()
{
    const PlayedHome home(minutesPlayed, static_cast<uint64_t>(seed));
    WindowedGame game(home.Path());
    game.WaitFor("battle_frame_s", MAX_LAUNCH_SECONDS);
    std::this_thread::sleep_for(std::chrono::seconds(windowSeconds));
    game.Minimize();
    std::this_thread::sleep_for(SETTLING_TIME);
    const double before = game.ReadProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(minimizedSeconds));
    // The difference of two readings leaves out all that was used before: 0.15 s of processor time
    // over 30 s is 0.5 percent of one core.
    const double percent = (game.ReadProcessorSeconds() - before) / minimizedSeconds * 100;
    Json result = Json::Object().Set("minimized_cpu_percent", Judge(percent, MINIMIZED_CPU_LIMIT_PERCENT));
    return result.Set("holds", AllHold(result)).ToString();
}

KEL_BENCHMARK("memory", MeasureMemory,
              "The peak resident memory under the driver, some time into play with every menu opened, and then of the "
              "game in a window on that home, played into the battle as a returning player, with every menu opened "
              "and some time in the battle after",
              {{"--minutes", &minutesPlayed}, {"--window-seconds", &windowSeconds}, {"--seed", &seed}})

KEL_BENCHMARK("idle", MeasureMinimized,
              "The share of a core that the game in a window uses while minimised in the battle, by the wall clock; "
              "needs xdotool",
              {{"--minutes", &minutesPlayed},
               {"--window-seconds", &windowSeconds},
               {"--minimized-seconds", &minimizedSeconds},
               {"--seed", &seed}})

} // namespace

} // namespace Kel
