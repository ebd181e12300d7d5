#include "engine/device/Application.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Workers.h"
#include "engine/device/DeviceStore.h"
#include "engine/device/Platform.h"
#include "engine/device/Window.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <cmath>
#include <csignal>
#include <ctime>

namespace Kel {

namespace {

/// After a longer stall the game does not catch up: the time just passes.
constexpr int MOST_STEPS_AT_ONCE = 6;
constexpr int PAUSED_WAIT_MILLISECONDS = 250;

volatile std::sig_atomic_t isSignalled = 0;

/// Unlike the monotonic clock, this one runs on while the machine sleeps.
double ReadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

bool ShouldQuit()
{
    return isSignalled || Scene::IsQuitRequested();
}

} // namespace

void Application::Step()
{
    Scene::Step();
    DeviceStore::Commit();
}

void Application::SetPaused(bool _isPaused)
{
    Audio::SetSuspended(_isPaused);
    Scene::SetPaused(_isPaused);
    DeviceStore::FlushNow();
}

void Application::Quit()
{
    Scene::Quit();
    DeviceStore::Close();
    Audio::Close();
    Workers::Stop();
}

double Application::TimeToSkip(double _behind)
{
    // Whole steps keep the real clock on them, so that a wait of it ends in the step in which it is due rather than in
    // the one after.
    constexpr double STEP = 1.0 / Clock::STEPS_PER_SECOND;
    return std::floor(std::max(0.0, _behind - MOST_STEPS_AT_ONCE * STEP) / STEP) * STEP;
}

void Application::Run(Window& _window, const std::function<void()>& _onDrawn)
{
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { isSignalled = 1; });

    // The first step is taken at once, rather than after a step's wait.
    double steppedUntil = ReadSeconds() - Clock::STEP;
    int64_t drawnFrame = 0;
    bool hasWarned = false;
    while (!ShouldQuit()) {
        const double untilNextStep = steppedUntil + Clock::STEP - ReadSeconds();
        _window.HandleEvents(static_cast<int>(std::ceil(std::max(0.0, untilNextStep) * 1000)));

        if (_window.IsMinimized()) {
            SetPaused(true);
            while (_window.IsMinimized() && !ShouldQuit())
                _window.HandleEvents(PAUSED_WAIT_MILLISECONDS);
            Clock::PassRealTime(ReadSeconds() - steppedUntil);
            steppedUntil = ReadSeconds();
            if (ShouldQuit())
                break;
            SetPaused(false);
        }

        const double skipped = TimeToSkip(ReadSeconds() - steppedUntil);
        Clock::PassRealTime(skipped);
        steppedUntil += skipped;
        for (const double now = ReadSeconds(); steppedUntil + Clock::STEP <= now && !ShouldQuit();
             steppedUntil += Clock::STEP)
            Step();

        if (Clock::Frame() >= drawnFrame + Platform::DrawInterval()) {
            drawnFrame = Clock::Frame();
            _window.DrawScene();
            if (_onDrawn)
                _onDrawn();
        }
        const bool isFailing = !DeviceStore::Failure().empty();
        if (!std::exchange(hasWarned, isFailing) && isFailing)
            _window.ShowWarning(DeviceStore::Failure());
    }
}

} // namespace Kel
