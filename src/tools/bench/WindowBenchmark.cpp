#include "engine/records/Format.h"
#include "tools/bench/Benchmark.h"
#include "tools/bench/MidGame.h"
#include "tools/bench/WindowedGame.h"

#include <filesystem>
#include <thread>

#include <unistd.h>

namespace Kel {

namespace fs = std::filesystem;

namespace {

constexpr double DRIVER_MEMORY_LIMIT_MB = 150;
constexpr double WINDOW_MEMORY_LIMIT_MB = 300;
constexpr double MINIMIZED_CPU_LIMIT_PERCENT = 1;
constexpr float MENU_SECONDS = 5;
constexpr auto SETTLING_TIME = std::chrono::seconds(2);

int minutesPlayed = 120;
int windowSeconds = 20;
int minimizedSeconds = 30;
int seed = 1;

/// A home some hours into play, with every menu opened once.
class PlayedHome {
public:
    PlayedHome() : m_path(fs::temp_directory_path() / Format("kel-bench-{0}", getpid()))
    {
        fs::create_directories(m_path);
        MidGame game(minutesPlayed, static_cast<uint64_t>(seed), m_path);
        for (const Hand::eMenu menu : MidGame::MENUS) {
            game.GetHand().OpenMenu(menu);
            game.GetDriver().Run(MENU_SECONDS);
        }
        game.GetHand().CloseMenu();
        DriverMegabytes = ReadPeakResidentMegabytes();
    }
    PlayedHome(const PlayedHome&) = delete;
    ~PlayedHome() { fs::remove_all(m_path); }

    const fs::path& Path() const { return m_path; }
    double DriverMegabytes = 0;

private:
    fs::path m_path;
};

std::string MeasureMemory()
{
    const PlayedHome home;
    double windowMegabytes = 0;
    {
        const WindowedGame game(home.Path());
        std::this_thread::sleep_for(std::chrono::seconds(windowSeconds));
        windowMegabytes = game.ReadPeakResidentMegabytes();
    }
    Json result = Json::Object();
    result.Set("driver_rss_mb", Judge(home.DriverMegabytes, DRIVER_MEMORY_LIMIT_MB));
    result.Set("window_rss_mb", Judge(windowMegabytes, WINDOW_MEMORY_LIMIT_MB));
    return result.Set("holds", AllHold(result)).ToString();
}

std::string MeasureMinimized()
{
    const PlayedHome home;
    const WindowedGame game(home.Path());
    std::this_thread::sleep_for(std::chrono::seconds(windowSeconds));
    game.Minimize();
    std::this_thread::sleep_for(SETTLING_TIME);
    const double before = game.ReadProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(minimizedSeconds));
    const double percent = (game.ReadProcessorSeconds() - before) / minimizedSeconds * 100;
    Json result = Json::Object().Set("minimized_cpu_percent", Judge(percent, MINIMIZED_CPU_LIMIT_PERCENT));
    return result.Set("holds", AllHold(result)).ToString();
}

KEL_BENCHMARK("memory", MeasureMemory,
              "The peak resident memory under the driver, some hours into play with every menu opened, and then of "
              "the game in a window on that home",
              {{"--minutes", &minutesPlayed}, {"--window-seconds", &windowSeconds}, {"--seed", &seed}})

KEL_BENCHMARK("idle", MeasureMinimized,
              "The share of a core that the game in a window uses while minimised, by the wall clock; needs xdotool",
              {{"--minutes", &minutesPlayed},
               {"--window-seconds", &windowSeconds},
               {"--minimized-seconds", &minimizedSeconds},
               {"--seed", &seed}})

} // namespace

} // namespace Kel
