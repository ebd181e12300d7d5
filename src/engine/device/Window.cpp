/*
 * Opens the SDL window and ties it to the scene: events go in to Input and Scene, and draw lists
 * come out through the renderer. HandleEvents waits for and passes on what has arrived, then
 * matches SDL's text input to the focused field; DrawScene paints one frame. Positions are turned
 * from window units, counted from the top, into screen units, counted from the bottom.
 */
#include "engine/device/Window.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"

#include <SDL.h>

namespace Kel {

namespace {

/// Leaves room for the desktop's own bars.
constexpr float SHARE_OF_DISPLAY = 0.92f;
constexpr int LEAST_WIDTH = 225;
constexpr int LEAST_HEIGHT = 400;

void StartVideo()
{
    // SDL would otherwise catch SIGINT and SIGTERM itself; Application::Run has its own handlers
    // for them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;

    // Without a display SDL falls back to a driver that shows nothing, which only somebody who asked for it wants.
    const std::string_view driver = hasStarted ? SDL_GetCurrentVideoDriver() : "";
    if (!hasStarted || ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")))
        throw std::runtime_error(
            "There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
}

Vec2 FitToDisplay()
{
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return Screen::DESIGN_SIZE;
    const float scale = std::min(float(room.w) / Screen::DESIGN_SIZE.x, float(room.h) / Screen::DESIGN_SIZE.y);
    return Screen::DESIGN_SIZE * scale * SHARE_OF_DISPLAY;
}

} // namespace

Window::Window(const Options& _options)
{
    StartVideo();
    const Vec2 size = _options.size.value_or(FitToDisplay());
    m_window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                int(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window)
        throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(m_window, LEAST_WIDTH, LEAST_HEIGHT);
    // SDL may start with text input on; FollowTextFocus turns it on when a field gains the focus.
    SDL_StopTextInput();
    m_renderer = std::make_unique<Renderer>(m_window, _options.waitsForDisplay);
    FitScreen();
    ReadDpi();
    // A window that opens behind others never hears that it lacks the keyboard, only when it gains it. The events
    // read here stay queued for the loop.
    SDL_PumpEvents();
    Scene::SetFocus((SDL_GetWindowFlags(m_window) & SDL_WINDOW_INPUT_FOCUS) != 0);
}

Window::~Window()
{
    // The renderer draws to the window, so it goes first rather than with the other members after
    // this body.
    m_renderer.reset();
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::FitScreen()
{
    Screen::SetSize(Screen::FitDesign(m_renderer->GetOutputSize()));
}

void Window::ReadDpi()
{
    // Some desktops report no density; the game then keeps the one it assumes.
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::SetDpi(dpi);
}

void Window::DrawScene()
{
    // The second argument is the number of display pixels to a screen unit: an output 1600 high
    // for a screen of 800 gives 2.
    m_drawList.Begin(Screen::Size(), m_renderer->GetOutputSize().y / Screen::Size().y);
    Scene::Draw(m_drawList);
    m_renderer->Present(m_drawList);
}

void Window::ShowWarning(const std::string& _message)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, SDL_GetWindowTitle(m_window), _message.c_str(), m_window);
}

void Window::HandleEvents(int _waitMilliseconds)
{
    SDL_Event event;
    // Only the first event is waited for, and it ends the wait early; the rest are taken without
    // waiting until the queue is empty.
    for (int has = SDL_WaitEventTimeout(&event, _waitMilliseconds); has; has = SDL_PollEvent(&event))
        Handle(event);
    // After the whole batch, so that a focus lost and gained again within it does not switch text
    // input off and on.
    FollowTextFocus();
}

void Window::Handle(const SDL_Event& _event)
{
    switch (_event.type) {
    case SDL_QUIT:
        return Scene::RequestQuit();
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(_event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (_event.button.button == SDL_BUTTON_LEFT)
            (_event.type == SDL_MOUSEBUTTONDOWN ? Input::Press
                                                : Input::Release)(ToScreen(_event.button.x, _event.button.y));
        return;
    case SDL_MOUSEMOTION:
        return Input::Move(ToScreen(_event.motion.x, _event.motion.y));
    case SDL_MOUSEWHEEL:
        // Both directions of the wheel act as one: a step of 1 along y gives 1, and a step of 1
        // along x gives -1.
        return Input::Wheel(Input::PointerPosition(), _event.wheel.preciseY - _event.wheel.preciseX);
    case SDL_KEYDOWN:
        return HandleKey(_event.key.keysym.sym, _event.key.keysym.mod, _event.key.repeat != 0);
    case SDL_TEXTINPUT:
        return Input::Text(_event.text.text);
    case SDL_TEXTEDITING:
        return Input::Composition(_event.edit.text);
    }
}

void Window::HandleWindowEvent(int _kind)
{
    if (_kind == SDL_WINDOWEVENT_SIZE_CHANGED)
        FitScreen();
    else if (_kind == SDL_WINDOWEVENT_DISPLAY_CHANGED)
        ReadDpi();
    else if (_kind == SDL_WINDOWEVENT_FOCUS_GAINED || _kind == SDL_WINDOWEVENT_FOCUS_LOST)
        Scene::SetFocus(_kind == SDL_WINDOWEVENT_FOCUS_GAINED);
    // Read from the window after each of its events instead of worked out from the kind, so hiding
    // and restoring are covered too. Application::Run pauses by it.
    m_isMinimized = (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::HandleKey(int _key, int _modifiers, bool _isRepeat)
{
    constexpr std::pair<int, eKey> KEYS[] = {
        {SDLK_ESCAPE, eKey::back},         {SDLK_RETURN, eKey::enter}, {SDLK_KP_ENTER, eKey::enter},
        {SDLK_BACKSPACE, eKey::backspace}, {SDLK_a, eKey::a},          {SDLK_s, eKey::s}};
    if (_key == SDLK_v && (_modifiers & KMOD_CTRL)) {
        // SDL allocates the text, so SDL_free has to release it.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
        Input::Text(pasted.get());
    }
    // A held key repeats only for backspace: holding Escape goes back once.
    for (const auto& [code, key] : KEYS)
        if (code == _key && (!_isRepeat || key == eKey::backspace))
            Input::Key(key);
}

void Window::FollowTextFocus()
{
    const InputField* field = Input::FocusedField();
    // Acts only when the two disagree, so most calls end here.
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (!field) {
        SDL_StopTextInput();
        return;
    }

    // An input method shows its candidates beside this rectangle.
    const float scale = 1 / (ToScreen(1, 0).x - ToScreen(0, 0).x);
    // The scale is in window units per screen unit. SDL counts down from the top, so the upper
    // edge is measured from the screen's height: with a height of 800, a top at 700 and a scale of
    // 0.5, it lies at 50.
    const Rect rect = GetVisibleScreenRect(field->GetNode());
    SDL_Rect area{int(rect.min.x * scale), int((Screen::Size().y - rect.max.y) * scale), int(rect.Width() * scale),
                  int(rect.Height() * scale)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

// Divides by the window's size, not the output's, because mouse events come in window units, which
// differ from display pixels on dense displays. In a window of 400 by 800, the point (100, 200)
// lies at 0.25 of the screen's width and 0.75 of its height.
Vec2 Window::ToScreen(int _x, int _y) const
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_window, &width, &height);
    return Vec2{float(_x) / float(width), 1 - float(_y) / float(height)} * Screen::Size();
}

} // namespace Kel
