#include "tools/bench/MidGame.h"

#include "engine/draw/DrawList.h"
#include "engine/records/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "game/core/DateTime.h"
#include "tools/bench/Benchmark.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace Kel {

namespace {

/// Between the driver's last save and the start of a window, so that the window never sees a save from its future.
constexpr int SPARE_SECONDS = 60;
constexpr float MENU_SECONDS = 5;
/// Play starts at this hour of a past day, so that short runs meet no new day, whose popups would change what the
/// measurements reach from one run to the next.
constexpr int START_HOUR = 9;

} // namespace

MidGame::MidGame(int _minutes, uint64_t _seed, const std::string& _home) : m_driver(MakeOptions(_minutes, _seed, _home))
{
    Do(m_driver, "enter");
    if (_minutes > 0)
        Do(m_driver, Format("autoplay {0}", _minutes * 60));
    m_hand.ClosePopups();
    m_hand.CloseMenu();
}

Driver::Options MidGame::MakeOptions(int _minutes, uint64_t _seed, const std::string& _home)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const DateTime latest =
        DateTime::FromUnixMicroseconds(std::chrono::duration_cast<std::chrono::microseconds>(now).count())
            .AddSeconds(-_minutes * 60.0 - SPARE_SECONDS);
    DateTime start = latest.Date().AddSeconds(START_HOUR * 3600.0);
    if (start > latest)
        start = start.AddDays(-1);
    return {.home = _home, .seed = _seed, .now = start.ToIso()};
}

double MidGame::MeasureStep()
{
    // The game's step alone: what the driver checks after it is no part of the game.
    return m_driver.Step() / 1000;
}

double MidGame::MeasureDrawList(int* _drawCalls)
{
    static DrawList list;
    const double milliseconds = MeasureMilliseconds([] {
        list.Begin(Screen::Size(), 1);
        Scene::Draw(list);
    });
    if (_drawCalls)
        *_drawCalls = static_cast<int>(list.Batches().size());
    return milliseconds;
}

PlayedHome::PlayedHome(int _minutes, uint64_t _seed, bool _opensMenus)
    : m_path(std::filesystem::temp_directory_path() / Format("kel-bench-{0}", getpid()))
{
    std::filesystem::create_directories(m_path);
    MidGame game(_minutes, _seed, m_path);
    if (_opensMenus) {
        for (const Hand::eMenu menu : MidGame::MENUS) {
            game.GetHand().OpenMenu(menu);
            game.GetDriver().Run(MENU_SECONDS);
        }
        game.GetHand().CloseMenu();
    }
    m_driverMegabytes = ReadPeakResidentMegabytes();
}

PlayedHome::~PlayedHome()
{
    std::filesystem::remove_all(m_path);
}

double ReadResidentMegabytes()
{
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / (1 << 20);
}

} // namespace Kel
