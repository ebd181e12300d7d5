/*
 * Draws a list in one of two ways, chosen once in the constructor by whether SDL accepts the blend
 * mode. With it, atlas pages are mirrored in textures of the same index, brought up to date before
 * each frame, and the batches are drawn from them. Without it, the whole picture is rasterised in
 * memory and copied to the window as one texture.
 */
#include "engine/device/Renderer.h"

#include "engine/draw/Rasterizer.h"

#include <SDL.h>

namespace Kel {

namespace {

// Present hands the vertices to SDL by a cast. This checks the size alone, so the order and types
// of the fields have to be kept alike by hand.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));

constexpr Pixel BACKGROUND = DrawList::BACKGROUND;

// For colours already multiplied by their alpha, so the source counts in full: half-transparent
// white, 0.5 in all four channels, over white gives 0.5 + 1 * (1 - 0.5) = 1.
SDL_BlendMode PremultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

Renderer::Renderer(SDL_Window* _window, bool _waitsForDisplay)
    : m_renderer(SDL_CreateRenderer(_window, -1, _waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0))
{
    if (!m_renderer)
        throw std::runtime_error(std::string("Cannot draw to the window: ") + SDL_GetError());
    m_canBlend = SDL_SetRenderDrawBlendMode(m_renderer, PremultipliedBlend()) == 0;
    // The textures hold the atlas, which then needs no copy of its own.
    if (m_canBlend)
        Atlas::SetUploader([this](int _page, const Bitmap::Area& _area, const Bitmap& _piece) {
            // A piece may come for a page that has no texture yet: page 2 needs three of them.
            AddPages(_page + 1);
            const SDL_Rect rect{_area.x, _area.y, _area.width, _area.height};
            // The piece holds just the area, so its rows are as long as the area is wide;
            // UploadChanges reads out of a whole page and passes the page's width.
            SDL_UpdateTexture(m_pages[_page], &rect, _piece.Pixels().data(),
                              _area.width * static_cast<int>(sizeof(Pixel)));
        });
}

Renderer::~Renderer()
{
    // The uploader holds a pointer to this renderer, so it must not outlive it.
    if (m_canBlend)
        Atlas::SetUploader(nullptr);
    // Before the renderer, which would free its textures itself and leave these pointers dangling.
    for (SDL_Texture* texture : m_pages)
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(m_renderer);
}

Vec2 Renderer::GetOutputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // At least one pixel each way, also when the size cannot be read, so that the picture drawn
    // without the GPU is not empty.
    return {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

void Renderer::Present(const DrawList& _list)
{
    if (!m_canBlend) {
        PresentWithoutGpu(_list);
        return;
    }
    // First, so that each page that a batch names has its texture with the latest pixels.
    UploadChanges();
    SDL_SetRenderDrawColor(m_renderer, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
    SDL_RenderClear(m_renderer);
    // The indices count from the start of the list, so each batch passes all the vertices and only
    // its own run of indices.
    for (const DrawList::Batch& batch : _list.Batches())
        SDL_RenderGeometry(
            m_renderer, m_pages[batch.page], reinterpret_cast<const SDL_Vertex*>(_list.Vertices().data()),
            static_cast<int>(_list.Vertices().size()), &_list.Indices()[batch.firstIndex], batch.indexCount);
    SDL_RenderPresent(m_renderer);
}

void Renderer::AddPages(size_t _count)
{
    while (m_pages.size() < _count) {
        SDL_Texture* texture = m_pages.emplace_back(SDL_CreateTexture(
            m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, Atlas::PAGE_SIZE, Atlas::PAGE_SIZE));
        SDL_SetTextureBlendMode(texture, PremultipliedBlend());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
}

void Renderer::UploadChanges()
{
    // After a fresh start the atlas may have fewer pages, and a texture of one that is gone holds memory for nothing.
    while (m_pages.size() > Atlas::Pages().size()) {
        SDL_DestroyTexture(m_pages.back());
        m_pages.pop_back();
    }
    AddPages(Atlas::Pages().size());
    Atlas::Flush();
    for (size_t index = 0; index < Atlas::Pages().size(); ++index) {
        Atlas::Page& page = Atlas::Pages()[index];
        // Taking the list empties it, so an area is uploaded once.
        for (const Bitmap::Area& area : std::exchange(page.changes, {})) {
            const SDL_Rect rect{area.x, area.y, area.width, area.height};
            SDL_UpdateTexture(m_pages[index], &rect, &page.pixels.At(area.x, area.y),
                              Atlas::PAGE_SIZE * static_cast<int>(sizeof(Pixel)));
        }
    }
}

void Renderer::PresentWithoutGpu(const DrawList& _list)
{
    // Made anew for each frame at the current output size, so a resized window needs no care here.
    Bitmap picture(static_cast<int>(GetOutputSize().x), static_cast<int>(GetOutputSize().y));
    std::fill(picture.Pixels().begin(), picture.Pixels().end(), BACKGROUND);
    Rasterize(_list, picture);

    SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture.Width(), picture.Height());
    SDL_UpdateTexture(texture, nullptr, picture.Pixels().data(), picture.Width() * static_cast<int>(sizeof(Pixel)));
    SDL_RenderCopy(m_renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
    SDL_DestroyTexture(texture);
}

} // namespace Kel
