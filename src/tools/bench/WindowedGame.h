#pragma once

#include <map>
#include <string>

#include <sys/types.h>

namespace Kel {

/// The game in a window of its own on the display that DISPLAY names, at the size of the design, played as a returning
/// player: the tap on the title's prompt is its only input. It runs in a process of its own, which reports what it has
/// reached on its standard output.
class WindowedGame {
public:
    /// Starts it on that home; it also opens each menu once it is in the battle, when asked.
    WindowedGame(const std::string& _home, bool _opensMenus = false);
    WindowedGame(const WindowedGame&) = delete;
    /// Ends it as a desktop does, and waits.
    ~WindowedGame();

    /// Waits for its report of that name (first_frame_s, battle_frame_s, menus_opened), and gives its value. Throws
    /// when the game does not get there within that many seconds.
    double WaitFor(const std::string& _report, int _seconds);

    /// The most of its memory that was ever resident, in megabytes.
    double ReadPeakResidentMegabytes() const;
    /// The processor time that it has used, in seconds.
    double ReadProcessorSeconds() const;
    /// Takes its window off the screen, as minimising does. Needs xdotool.
    void Minimize() const;

private:
    pid_t m_pid = 0;
    int m_reports = -1;
    std::string m_unread;
    std::map<std::string, double> m_reported;
};

/// What the process of a WindowedGame runs: the game as build/kel runs it, with that player at the controls.
void PlayInWindow(const std::string& _home, bool _opensMenus);

} // namespace Kel
