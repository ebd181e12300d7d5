/*
 * Fills a window with moving sprites and changing labels and times it in three ways: whole frames,
 * bare presents and steps alone. The components keep the scene changing at every step, so no two
 * frames need be alike. The totals are divided by the number of frames and given as JSON, without
 * limits to judge them by.
 */
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"
#include "engine/scene/Child.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "tools/bench/Benchmark.h"

#include <fmt/core.h>

namespace Kel {

namespace {

constexpr int WARM_UP_FRAMES = 120;
constexpr int FRAMES = 1000;

constexpr std::string_view LAYOUT = R"(<canvas>
  <image repeat="100" class="Drifter" sprite="icons/gold" size="64"/>
  <image repeat="100" class="Drifter" sprite="icons/diamond" size="64"/>
  <image repeat="100" class="Drifter" sprite="icons/chest" size="64"/>
  <grid columns="4" cell="0 80" size="fill">
    <text repeat="40" style="heading" literal="Label $i"/>
    <text repeat="20" style="heading" class="Ticker"/>
  </grid>
</canvas>)";

/// Bounces between the edges of the screen.
class Drifter : public Component {
    void OnUpdate() override
    {
        const Vec2 position = GetNode().GetPosition() + m_velocity * Clock::DeltaTime();
        // The sign is set from the side that was crossed rather than flipped, so a sprite still
        // outside on the next step keeps heading back in. Positions count from the centre, hence
        // half the size.
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(position[axis]) > Screen::DESIGN_SIZE[axis] / 2)
                m_velocity[axis] = -std::copysign(m_velocity[axis], position[axis]);
        GetNode().SetPosition(position);
    }

    Vec2 m_velocity{Random::Range(-400.0f, 400.0f), Random::Range(-400.0f, 400.0f)};
};

class Ticker : public Component {
    void OnUpdate() override { m_label->Set(std::to_string(++m_count)); }

    Child<Text> m_label{this, "."};
    // Six digits from start to end: the 120 + 1000 + 1000 steps of a run add only 2120.
    int m_count = Random::Range(100000, 900000);
};

KEL_COMPONENT(Drifter)
KEL_COMPONENT(Ticker)

std::string MeasureScene()
{
    // Must come before the layout is built, as the components draw their random values when they
    // are constructed.
    Random::Seed(1);
    Window window({.title = "Kel", .size = Screen::DESIGN_SIZE, .waitsForDisplay = false});
    Layout::Define("Benchmark", LAYOUT);
    Layout::Instantiate("Benchmark");
    const auto frame = [&] {
        window.HandleEvents();
        Application::Step();
        window.DrawScene();
    };
    // Untimed, so that the costs of the first frames stay out of the means.
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        frame();

    // Whole and bare frames take turns, so that whatever else the machine does weighs on both alike.
    double frames = 0;
    double bareFrames = 0;
    for (int i = 0; i < FRAMES; ++i) {
        frames += MeasureMilliseconds(frame);
        bareFrames += MeasureMilliseconds([&] { window.PresentAgain(); });
    }
    // Timed as one block, with no events or drawing between the steps.
    const double steps = MeasureMilliseconds([] {
        for (int i = 0; i < FRAMES; ++i)
            Application::Step();
    });
    // Doubled braces print as single ones in a fmt string, which here make the JSON object.
    return fmt::format(R"({{"step_ms":{:.4f},"frame_ms":{:.3f},"bare_frame_ms":{:.3f},"draw_calls":{}}})",
                       steps / FRAMES, frames / FRAMES, bareFrames / FRAMES, window.CountDrawCalls());
}

KEL_BENCHMARK("scene", MeasureScene, "300 moving sprites and 60 labels, 20 of them changing, in a window")

} // namespace

} // namespace Kel
