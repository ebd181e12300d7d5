#pragma once

#include "engine/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Kel {

/// Puts draw lists on a window: through the GPU, or where SDL cannot blend as they need, through the rasteriser.
class Renderer {
public:
    /// Throws when the window cannot be drawn to at all.
    Renderer(SDL_Window* _window, bool _waitsForDisplay);
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// In display pixels.
    Vec2 GetOutputSize() const;
    void Present(const DrawList& _list);

private:
    /// Textures for the pages up to that count.
    void AddPages(size_t _count);
    void UploadChanges();
    void PresentWithoutGpu(const DrawList& _list);

    SDL_Renderer* m_renderer;
    std::vector<SDL_Texture*> m_pages;
    bool m_canBlend;
};

} // namespace Kel
