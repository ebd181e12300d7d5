#pragma once

#include "engine/device/Renderer.h"

#include <memory>

union SDL_Event;

namespace Kel {

/// The game's window. It keeps the screen's size in step with its own, and feeds the pointer and the keys to Input.
class Window {
public:
    struct Options {
        std::string title;
        /// In pixels; without one the window is fitted to the display.
        std::optional<Vec2> size;
        bool waitsForDisplay = true;
    };

    /// Throws, with a message for the player, when there is no display.
    explicit Window(const Options& _options);
    Window(const Window&) = delete;
    ~Window();

    /// Handles what has happened, after waiting up to that long for anything to.
    void HandleEvents(int _waitMilliseconds = 0);
    bool IsMinimized() const { return m_isMinimized; }

    void DrawScene();
    /// For measuring: the last frame's triangles again, without building them.
    void PresentAgain() { m_renderer->Present(m_drawList); }
    int CountDrawCalls() const { return static_cast<int>(m_drawList.Batches().size()); }
    void ShowWarning(const std::string& _message);

private:
    void Handle(const SDL_Event& _event);
    void HandleWindowEvent(int _kind);
    void HandleKey(int _key, int _modifiers, bool _isRepeat);
    void FitScreen();
    void ReadDpi();
    void FollowTextFocus();
    Vec2 ToScreen(int _x, int _y) const;

    SDL_Window* m_window = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    DrawList m_drawList;
    bool m_isMinimized = false;
};

} // namespace Kel
