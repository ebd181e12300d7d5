#include "engine/draw/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace Kel {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint8_t Scaled(int _channel, int _numerator, int _denominator)
{
    return static_cast<uint8_t>(std::min(255, (_channel * _numerator + _denominator / 2) / _denominator));
}

Pixel Scaled(Pixel _p, int _numerator, int _denominator)
{
    return {Scaled(_p.r, _numerator, _denominator), Scaled(_p.g, _numerator, _denominator),
            Scaled(_p.b, _numerator, _denominator), _p.a};
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view _bytes)
{
    // Sprites are also decoded on other threads, and the library's first use sets it up unguarded.
    [[maybe_unused]] static const int isReady = IMG_Init(IMG_INIT_PNG);
    return FromSurface(IMG_Load_RW(SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())), 1));
}

std::optional<Bitmap> Bitmap::RenderSvg(std::string_view _svg, int _width, int _height)
{
    SDL_RWops* source = SDL_RWFromConstMem(_svg.data(), static_cast<int>(_svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, _width, _height);
    SDL_RWclose(source);
    return FromSurface(surface);
}

std::optional<Bitmap> Bitmap::FromSurface(SDL_Surface* _surface)
{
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
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x, ++target)
            *target = row[x].a == 255 ? row[x] : row[x].a == 0 ? Pixel{} : Scaled(row[x], row[x].a, 255);
    }
    return bitmap;
}

void Bitmap::SavePng(const std::string& _path) const
{
    std::vector<Pixel> straight = m_pixels;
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
    int left = m_width;
    int top = m_height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (At(x, y).a == 0)
                continue;
            left = std::min(left, std::max(0, x - 1));
            top = std::min(top, std::max(0, y - 1));
            right = std::max(right, std::min(m_width, x + 2));
            bottom = std::max(bottom, std::min(m_height, y + 2));
        }
    }
    return right == 0 ? Area{0, 0, std::min(1, m_width), std::min(1, m_height)}
                      : Area{left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cropped(const Area& _area) const
{
    Bitmap part(_area.width, _area.height);
    for (int y = 0; y < _area.height; ++y)
        std::copy_n(&At(_area.x, _area.y + y), _area.width, &part.At(0, y));
    return part;
}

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
