/*
 * Turns encoded pictures, SVG text and SDL surfaces into bitmaps whose colours are multiplied by
 * alpha, and writes bitmaps out as PNG. Decode and RenderSvg both end in FromSurface, which takes
 * the surface over, brings it to RGBA byte order and multiplies each pixel as it copies.
 * FromSurfaceContent has a shorter way for ARGB surfaces and falls back on FromSurface for the
 * rest. A failed load travels on as a null surface and comes out as an empty optional.
 */
#include "engine/draw/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <sys/mman.h>

namespace Kel {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// From this size on, memory is mapped afresh: the allocator might otherwise hand out a used block and clear it all.
constexpr size_t LEAST_MAPPED = size_t(1) << 20;

// Rounds to nearest by adding half the denominator: 100 * 128 / 255 becomes 12927 / 255 = 50. The
// cap matters when alpha is divided out again, where a channel greater than its alpha would pass
// 255 and wrap in the cast.
uint8_t Scaled(int _channel, int _numerator, int _denominator)
{
    return static_cast<uint8_t>(std::min(255, (_channel * _numerator + _denominator / 2) / _denominator));
}

Pixel Scaled(Pixel _p, int _numerator, int _denominator)
{
    return {Scaled(_p.r, _numerator, _denominator), Scaled(_p.g, _numerator, _denominator),
            Scaled(_p.b, _numerator, _denominator), _p.a};
}

// A fully transparent pixel loses its colour too, so nothing hidden under it can bleed in when
// pixels are averaged.
Pixel Premultiplied(Pixel _p)
{
    return _p.a == 255 ? _p : _p.a == 0 ? Pixel{} : Scaled(_p, _p.a, 255);
}

/// As FindContent, over any rows of pixels with an alpha.
template <class ReadAlpha>
Bitmap::Area FindContentOf(int _width, int _height, ReadAlpha _alphaAt)
{
    // The box starts inside out, so the first visible pixel sets all four sides. Right and bottom
    // are exclusive: a lone pixel at (5, 3) of a 10 by 10 picture gives left 4, top 2, right 7 and
    // bottom 5, a box of 3 by 3.
    int left = _width;
    int top = _height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (_alphaAt(x, y) == 0)
                continue;
            left = std::min(left, std::max(0, x - 1));
            top = std::min(top, std::max(0, y - 1));
            right = std::max(right, std::min(_width, x + 2));
            bottom = std::max(bottom, std::min(_height, y + 2));
        }
    }
    // A visible pixel makes right at least 1, so 0 means that none was found. The answer is then
    // one clear pixel rather than an empty area, unless the picture itself has no size.
    return right == 0 ? Bitmap::Area{0, 0, std::min(1, _width), std::min(1, _height)}
                      : Bitmap::Area{left, top, right - left, bottom - top};
}

} // namespace

template <class T>
void* ClearAllocator<T>::AllocateClear(size_t _bytes)
{
    void* memory = nullptr;
    if (_bytes >= LEAST_MAPPED) {
        memory = mmap(nullptr, _bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // mmap reports failure as MAP_FAILED, which is not null. Turned into null, it meets the
        // same check as a failed calloc.
        if (memory == MAP_FAILED)
            memory = nullptr;
    } else {
        // calloc may return null for zero bytes, which would pass for a failure, so at least one
        // is asked for.
        memory = std::calloc(std::max<size_t>(_bytes, 1), 1);
    }
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

// The size decides between munmap and free, so it must be the one the memory was allocated with.
template <class T>
void ClearAllocator<T>::FreeClear(void* _memory, size_t _bytes) noexcept
{
    if (_bytes >= LEAST_MAPPED)
        munmap(_memory, _bytes);
    else
        std::free(_memory);
}

// The bodies stand here and not in the header, so an allocator for another element type needs its
// own line here to link.
template struct ClearAllocator<Pixel>;

std::optional<Bitmap> Bitmap::Decode(std::string_view _bytes)
{
    // Sprites are also decoded on other threads, and the library's first use sets it up unguarded.
    [[maybe_unused]] static const int isReady = IMG_Init(IMG_INIT_PNG);
    // The 1 has SDL_image close the stream, whether or not it could read the picture.
    return FromSurface(IMG_Load_RW(SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())), 1));
}

std::optional<Bitmap> Bitmap::RenderSvg(std::string_view _svg, int _width, int _height)
{
    SDL_RWops* source = SDL_RWFromConstMem(_svg.data(), static_cast<int>(_svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, _width, _height);
    // Unlike the load in Decode, this one leaves its stream open.
    SDL_RWclose(source);
    return FromSurface(surface);
}

std::optional<Bitmap> Bitmap::FromSurface(SDL_Surface* _surface)
{
    // Owned from the start, so each return below frees it.
    const Surface source(_surface, &SDL_FreeSurface);
    // Most pictures come in this form already, and need no copy to convert them.
    const bool isReady = source && source->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(_surface);
    const Surface converted(
        source && !isReady ? SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, &SDL_FreeSurface);
    SDL_Surface* const rgba = isReady ? source.get() : converted.get();
    if (!rgba)
        return std::nullopt;

    // Pictures are read as they are first drawn, so this loop is part of opening a screen: it works on raw rows.
    Bitmap bitmap(rgba->w, rgba->h);
    Pixel* target = bitmap.m_pixels.data();
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch counts bytes and may exceed four times the width, so each row is found through
        // it. The bitmap's own rows have no gaps, and target simply runs on.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x, ++target)
            *target = Premultiplied(row[x]);
    }
    return bitmap;
}

std::optional<std::pair<Bitmap, Bitmap::Area>> Bitmap::FromSurfaceContent(SDL_Surface* _surface)
{
    // Text comes in this form, a line of it for each glyph, and mostly empty: only the glyph is converted.
    if (!_surface || _surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(_surface)) {
        // FromSurface takes the surface over, so this has to come before the local owner below, or
        // the surface would be freed twice.
        std::optional<Bitmap> whole = FromSurface(_surface);
        if (!whole)
            return std::nullopt;
        const Area content = whole->FindContent();
        return std::pair{whole->Cropped(content), content};
    }
    const Surface source(_surface, &SDL_FreeSurface);
    const auto read = [&](int _x, int _y) {
        return static_cast<const uint32_t*>(source->pixels)[size_t(_y) * (source->pitch / 4) + _x];
    };
    const Area content = FindContentOf(source->w, source->h, [&](int _x, int _y) { return read(_x, _y) >> 24; });
    Bitmap bitmap(content.width, content.height);
    Pixel* target = bitmap.m_pixels.data();
    for (int y = 0; y < content.height; ++y)
        for (int x = 0; x < content.width; ++x, ++target) {
            const uint32_t argb = read(content.x + x, content.y + y);
            *target = Premultiplied({static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                                     static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)});
        }
    return std::pair{std::move(bitmap), content};
}

void Bitmap::SavePng(const std::string& _path) const
{
    // A copy, since the bitmap itself stays multiplied. The surface below only points into it, so
    // it is declared first and outlives the surface.
    std::vector<Pixel> straight(m_pixels.begin(), m_pixels.end());
    // Alpha 0 would divide by zero, and 255 would change nothing. A channel of 64 under alpha 128
    // becomes (64 * 255 + 64) / 128 = 128.
    for (Pixel& pixel : straight)
        if (pixel.a != 0 && pixel.a != 255)
            pixel = Scaled(pixel, 255, pixel.a);

    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), m_width, m_height, 32, m_width * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), _path.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", _path, SDL_GetError()));
}

Bitmap::Area Bitmap::FindContent() const
{
    return FindContentOf(m_width, m_height, [&](int _x, int _y) { return At(_x, _y).a; });
}

// The area must lie within the picture, as At checks nothing.
Bitmap Bitmap::Cropped(const Area& _area) const
{
    Bitmap part(_area.width, _area.height);
    for (int y = 0; y < _area.height; ++y)
        std::copy_n(&At(_area.x, _area.y + y), _area.width, &part.At(0, y));
    return part;
}

// Odd sizes round up, and the last row or column is then averaged with itself: of 5 columns, the
// third new one reads column 4 twice.
Bitmap Bitmap::Halved() const
{
    Bitmap half((m_width + 1) / 2, (m_height + 1) / 2);
    Pixel* target = half.m_pixels.data();
    for (int y = 0; y < half.m_height; ++y) {
        const Pixel* upper = m_pixels.data() + size_t(2 * y) * m_width;
        const Pixel* lower = m_pixels.data() + size_t(std::min(2 * y + 1, m_height - 1)) * m_width;
        for (int x = 0; x < half.m_width; ++x, ++target) {
            const int left = 2 * x;
            const int right = std::min(2 * x + 1, m_width - 1);
            // The 2 added before dividing by 4 rounds to nearest.
            const auto mean = [&](uint8_t Pixel::*_channel) {
                return static_cast<uint8_t>((upper[left].*_channel + upper[right].*_channel + lower[left].*_channel +
                                             lower[right].*_channel + 2) /
                                            4);
            };
            *target = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

} // namespace Kel
