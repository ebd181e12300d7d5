#include "tools/bench/Benchmark.h"
#include "tools/bench/MidGame.h"
#include "tools/bench/WindowedGame.h"

namespace Kel {

namespace {

constexpr double FIRST_FRAME_LIMIT_S = 0.5;
/// What the launch itself waits, by the wall clock: the logo's two seconds; on the title a tenth of a second after the
/// version check, a second after the login and after each of six download steps; and the loading screen's second.
constexpr double LAUNCH_WAITS_S = 2 + 0.1 + 1 + 6 + 1;
/// What the game may add to those waits before the battle.
constexpr double BATTLE_SPARE_S = 0.5;
constexpr int MAX_LAUNCH_SECONDS = 120;

int minutesPlayed = 10;
int seed = 1;

/// A returning player's start: in a window, from the start of the process to its first frame and to the first frame
/// of the battle, with the tap on the title's prompt as the only input.
std::string MeasureLaunch()
{
    const PlayedHome home(minutesPlayed, static_cast<uint64_t>(seed));
    WindowedGame game(home.Path());
    const double firstFrame = game.WaitFor("first_frame_s", MAX_LAUNCH_SECONDS);
    const double battleFrame = game.WaitFor("battle_frame_s", MAX_LAUNCH_SECONDS);
    Json result = Json::Object()
                      .Set("first_frame_s", Judge(firstFrame, FIRST_FRAME_LIMIT_S))
                      .Set("battle_frame_s", Judge(battleFrame, LAUNCH_WAITS_S + BATTLE_SPARE_S));
    return result.Set("holds", AllHold(result)).ToString();
}

KEL_BENCHMARK("launch", MeasureLaunch,
              "A returning player's start in a window: from the start of the process to the first frame, and to the "
              "first frame of the battle, by the wall clock",
              {{"--minutes", &minutesPlayed}, {"--seed", &seed}})

} // namespace

} // namespace Kel
