/*
 * Runs the game in a window and plays it from the callback of each drawn frame. A tap on the title
 * leads into the battle, and a round of the menus may follow; the milestones go to the standard
 * output as JSON lines, which WindowedGame reads at the other end of a pipe. As a frame makes one
 * move at most, the player's fields carry its progress from one frame to the next.
 */
#include "tools/bench/WindowedGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"
#include "engine/records/Format.h"
#include "engine/records/Json.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/Input.h"
#include "game/online/Services.h"
#include "game/shell/Boot.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupIndicator.h"
#include "tools/bench/Benchmark.h"
#include "tools/drive/ScreenReader.h"

#include <iostream>

namespace Kel {

namespace {

constexpr double MENU_SECONDS = 5;
constexpr int MENU_COUNT = 6;

// One object to a line, since the reader splits at line ends. The flush of std::endl matters:
// output to a pipe is buffered in blocks, and the waiting process would otherwise not see the line
// in time.
void Report(const std::string& _name, double _value)
{
    std::cout << Json::Object().Set(_name, Round(_value)).ToString() << std::endl;
}

/// What a returning player does in the window: taps the title's prompt, and once in the battle, when asked, opens each
/// menu of the bottom bar in turn and closes it again.
class Player {
public:
    explicit Player(bool _opensMenus) : m_opensMenus(_opensMenus) {}

    void OnDrawn()
    {
        // A press lasts from one drawn frame to the next, and is let go where it was made, even if
        // the button has moved since.
        if (m_isPressed) {
            Input::Release(m_pressedAt);
            m_isPressed = false;
        }
        if (++m_frames == 1)
            Report("first_frame_s", SecondsSinceProcessStart());
        if (Scene::Name() == "Title")
            TapIfShown("Title/Start");
        else if (Scene::Name() == "Game")
            Play();
    }

private:
    void Play()
    {
        if (!m_isInBattle) {
            m_isInBattle = true;
            Report("battle_frame_s", SecondsSinceProcessStart());
        }
        if (!m_opensMenus || m_menu > MENU_COUNT || Clock::RealTime() < m_nextMenuAt)
            return;
        // A notice of the start stands between the player and the menus until it is closed.
        if (Popup::IsShowing()) {
            // While the indicator shows, no key is sent and the menus simply wait for a later
            // frame.
            if (!PopupIndicator::IsShowing())
                Input::Key(eKey::back);
            return;
        }
        const int open = MenuBottom::Instance ? ToInt(MenuBottom::Instance->CurrMenuType) : 0;
        // For m_menu from 0 to 5 this is the next button. At 6 it is the button of the menu still
        // open, tapped again to close it: type 6 gives index 5. With no menu open it is -1, and
        // the player tries again on the next frame.
        const int next = m_menu < MENU_COUNT ? m_menu : open - 1;
        if (next < 0 || !TapNth("MenuBottom/Touch", next))
            return;
        // The first six taps open menus and the seventh closes the last, taking m_menu to 7. That
        // reports once and stops the round through the check at the top.
        if (++m_menu > MENU_COUNT)
            Report("menus_opened", MENU_COUNT);
        // Set only after a tap has landed, so a button that cannot be touched yet is tried again
        // on the next frame without a pause.
        m_nextMenuAt = Clock::RealTime() + MENU_SECONDS;
    }

    bool TapIfShown(std::string_view _path) { return TapNth(_path, 0); }

    bool TapNth(std::string_view _path, int _index)
    {
        const std::vector<ScreenReader::Entry> found = ScreenReader().FindAll(_path);
        // Fewer matches than asked for is no error, as the screen may not be built yet; the caller
        // tries again later.
        if (_index >= static_cast<int>(found.size()))
            return false;
        const std::optional<Vec2> point = ScreenReader::FindTouchPoint(*found[_index].node);
        if (!point)
            return false;
        Input::Press(*point);
        m_pressedAt = *point;
        m_isPressed = true;
        return true;
    }

    bool m_opensMenus;
    int64_t m_frames = 0;
    bool m_isPressed = false;
    Vec2 m_pressedAt;
    bool m_isInBattle = false;
    // Counts the taps that have landed on the menu bar, from 0 to MENU_COUNT + 1, the last of them
    // being the closing one.
    int m_menu = 0;
    double m_nextMenuAt = 0;
};

} // namespace

void PlayInWindow(const std::string& _home, bool _opensMenus)
{
    BoundTheAllocator();
    Window window({.title = "Kel", .size = Vec2{720, 1280}});
    Boot(_home);
    Audio::Open();
    Player player(_opensMenus);
    Application::Run(window, [&] { player.OnDrawn(); });
    // The game quits before its services are closed, the order that the Driver's destructor keeps
    // too.
    Application::Quit();
    Services::Close();
}

} // namespace Kel
