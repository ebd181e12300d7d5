#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"
#include "engine/records/Format.h"
#include "game/online/Services.h"
#include "game/shell/Boot.h"
#include "tools/bench/Benchmark.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace Kel {

namespace fs = std::filesystem;

namespace {

constexpr double FIRST_FRAME_LIMIT_S = 0.5;

double ReadBootSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Since the kernel started this process, to a hundredth of a second.
double SecondsSinceProcessStart()
{
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The start time is the twenty-second field, and the second, the name, may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22; ++index)
        fields >> field;
    return ReadBootSeconds() - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// As the game's own main does up to its first picture, on a new home.
std::string MeasureLaunch()
{
    const fs::path home = fs::temp_directory_path() / Format("kel-launch-{0}", getpid());
    double seconds = 0;
    {
        Window window({.title = "Kel", .waitsForDisplay = false});
        Boot(home);
        Audio::Open();
        window.HandleEvents();
        Application::Step();
        window.DrawScene();
        seconds = SecondsSinceProcessStart();
        Application::Quit();
        Services::Close();
    }
    fs::remove_all(home);
    Json result = Json::Object().Set("first_frame_s", Judge(seconds, FIRST_FRAME_LIMIT_S));
    return result.Set("holds", AllHold(result)).ToString();
}

KEL_BENCHMARK("launch", MeasureLaunch,
              "From the start of the process to the first frame in a window, on a new home, by the wall clock")

} // namespace

} // namespace Kel
