/*
 * Opens each menu of a played game in turn, lets it settle, then times a run of steps and draw
 * lists. Each menu's run is reduced to four figures, and the worst of each figure over the menus
 * is judged against its limit. The figures, limits and names are parallel arrays, so their order
 * must stay the same in all of them.
 */
#include "engine/records/Format.h"
#include "engine/scene/Scene.h"
#include "tools/bench/Benchmark.h"
#include "tools/bench/MidGame.h"

#include <numeric>

namespace Kel {

namespace {

constexpr double STEP_MEAN_LIMIT_MS = 0.1;
constexpr double STEP_P99_LIMIT_MS = 1;
constexpr double DRAW_LIST_LIMIT_MS = 0.4;
constexpr int DRAW_CALL_LIMIT = 40;
/// The menu settles, its lists fill and its numbers stop counting up; it is drawn all the while, as in a window.
constexpr int SETTLING_FRAMES = 180;

int minutesPlayed = 120;
int frameCount = 1800;
int seed = 1;

// The samples of one menu. Both methods need at least one step.
struct Frames {
    std::vector<double> steps;
    // A running sum while the frames are measured, and their mean once MeasureFrames returns.
    double drawLists = 0;
    int drawCalls = 0;

    double Mean() const { return std::accumulate(steps.begin(), steps.end(), 0.0) / double(steps.size()); }
    double Percentile99() const
    {
        std::vector<double> sorted = steps;
        std::ranges::sort(sorted);
        // With 1800 steps this is index 1782 of the sorted times, which leaves 17 at or above it.
        return sorted[sorted.size() * 99 / 100];
    }
};

/// Steps and draws as a window would, one frame after the other.
Frames MeasureFrames(MidGame& _game)
{
    Frames frames;
    for (int frame = 0; frame < frameCount; ++frame) {
        // The step comes first, so that the draw list is built from the state it left.
        frames.steps.push_back(_game.MeasureStep());
        int drawCalls = 0;
        frames.drawLists += _game.MeasureDrawList(&drawCalls);
        frames.drawCalls = std::max(frames.drawCalls, drawCalls);
    }
    frames.drawLists /= frameCount;
    return frames;
}

std::string MeasureFrame()
{
    MidGame game(minutesPlayed, static_cast<uint64_t>(seed));
    Json menus = Json::Object();
    // Kept for each figure by itself, so the four may name different menus.
    std::string worstMenus[4];
    double worstFigures[4] = {};
    for (size_t menu = 0; menu < MidGame::MENUS.size(); ++menu) {
        if (!game.GetHand().OpenMenu(MidGame::MENUS[menu]))
            throw std::runtime_error(Format("the menu {0} does not open", MidGame::MENU_NAMES[menu]));
        // These frames are run but not recorded, which keeps the opening of the menu out of its
        // figures.
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
            game.GetDriver().Step();
            game.MeasureDrawList();
        }
        const Frames frames = MeasureFrames(game);
        const double figures[4] = {frames.Mean(), frames.Percentile99(), frames.drawLists, double(frames.drawCalls)};
        Json entry = Json::Object();
        entry.Set("step_ms_mean", Round(figures[0])).Set("step_ms_p99", Round(figures[1]));
        entry.Set("draw_list_ms", Round(figures[2])).Set("draw_calls", frames.drawCalls);
        menus.Set(MidGame::MENU_NAMES[menu], entry);
        // Starting from 0 and comparing with >= names a menu even when a figure is 0; on a tie the
        // later menu is named.
        for (int figure = 0; figure < 4; ++figure)
            if (figures[figure] >= worstFigures[figure]) {
                worstFigures[figure] = figures[figure];
                worstMenus[figure] = MidGame::MENU_NAMES[menu];
            }
    }
    game.GetHand().CloseMenu();

    constexpr double LIMITS[4] = {STEP_MEAN_LIMIT_MS, STEP_P99_LIMIT_MS, DRAW_LIST_LIMIT_MS, DRAW_CALL_LIMIT};
    constexpr const char* NAMES[4] = {"step_ms_mean", "step_ms_p99", "draw_list_ms", "draw_calls"};
    Json result = Json::Object();
    for (int figure = 0; figure < 4; ++figure)
        result.Set(NAMES[figure], Judge(worstFigures[figure], LIMITS[figure]).Set("menu", worstMenus[figure]));
    // AllHold runs while the result has only the four judged figures; the plain entries are added
    // after it.
    result.Set("holds", AllHold(result)).Set("menus", menus);
    result.Set("nodes", Scene::CountNodes()).Set("minutes_played", minutesPlayed);
    return result.ToString();
}

KEL_BENCHMARK("frame", MeasureFrame,
              "Steps and draw lists, by processor time, with each menu open in turn, some hours into play; the worst",
              {{"--minutes", &minutesPlayed}, {"--frames", &frameCount}, {"--seed", &seed}})

} // namespace

} // namespace Kel
