#pragma once

#include <functional>

namespace Kel {

class Window;

/// The life of the running game, with a window or without.
class Application {
public:
    /// One frame of logic, and the commit of what it saved.
    static void Step();
    /// Tells the scene, and makes sure that what it saves then is on the disk.
    static void SetPaused(bool _isPaused);
    /// Runs the quit hooks and closes the device store.
    static void Quit();

    /// Steps sixty times a second and draws, until the window is closed, the game asks to quit, or SIGTERM or SIGINT
    /// arrives. While the window is minimised the application is paused. The watcher, when given, runs after each
    /// frame that was drawn.
    static void Run(Window& _window, const std::function<void()>& _onDrawn = {});

    /// Of the time that the steps are behind the clock, what passes without them: whatever exceeds the steps taken at
    /// once after a stall, in whole steps.
    static double TimeToSkip(double _behind);
};

} // namespace Kel
