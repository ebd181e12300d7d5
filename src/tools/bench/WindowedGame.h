#pragma once

#include <string>

#include <sys/types.h>

namespace Kel {

/// The game itself, the program beside kel-bench, in a window of its own on the display that DISPLAY names.
class WindowedGame {
public:
    /// Starts it on that home, at the size of the design.
    explicit WindowedGame(const std::string& _home);
    WindowedGame(const WindowedGame&) = delete;
    /// Ends it as a desktop does, and waits.
    ~WindowedGame();

    /// The most of its memory that was ever resident, in megabytes.
    double ReadPeakResidentMegabytes() const;
    /// The processor time that it has used, in seconds.
    double ReadProcessorSeconds() const;
    /// Takes its window off the screen, as minimising does. Needs xdotool.
    void Minimize() const;

private:
    pid_t m_pid = 0;
};

} // namespace Kel
