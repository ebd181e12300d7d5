#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace Kel {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

/// Memory that is clear when it is handed out: a large block comes straight from the system, whose pages cost nothing
/// until they are written. So a new picture needs no pass that clears it, and an atlas page costs only what is packed.
template <class T>
struct ClearAllocator {
    using value_type = T;

    T* allocate(size_t _count) { return static_cast<T*>(AllocateClear(_count * sizeof(T))); }
    void deallocate(T* _memory, size_t _count) noexcept { FreeClear(_memory, _count * sizeof(T)); }
    /// Leaves the memory as it came, clear: a bitmap's pixels are made once at their full size and never grow.
    void construct(T*) noexcept {}
    template <class... Arguments>
    void construct(T* _at, Arguments&&... _arguments)
    {
        ::new (static_cast<void*>(_at)) T(std::forward<Arguments>(_arguments)...);
    }
    bool operator==(const ClearAllocator&) const = default;

    static void* AllocateClear(size_t _bytes);
    static void FreeClear(void* _memory, size_t _bytes) noexcept;
};

/// A picture in memory, top row first. Its colours are multiplied by their alpha, so filtering leaves no dark fringes.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int _width, int _height) : m_width(_width), m_height(_height), m_pixels(size_t(_width) * _height) {}

    /// Nothing for bytes that are no picture.
    static std::optional<Bitmap> Decode(std::string_view _bytes);
    static std::optional<Bitmap> RenderSvg(std::string_view _svg, int _width, int _height);
    /// Takes the surface over; nothing for null.
    static std::optional<Bitmap> FromSurface(SDL_Surface* _surface);
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    /// Takes the surface over, and keeps what FindContent finds of it: the same as cropping it, without a copy of the
    /// whole. Nothing for null.
    static std::optional<std::pair<Bitmap, Area>> FromSurfaceContent(SDL_Surface* _surface);
    /// Throws when the file cannot be written.
    void SavePng(const std::string& _path) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Pixel& At(int _x, int _y) { return m_pixels[size_t(_y) * m_width + _x]; }
    const Pixel& At(int _x, int _y) const { return m_pixels[size_t(_y) * m_width + _x]; }
    std::span<Pixel> Pixels() { return m_pixels; }
    std::span<const Pixel> Pixels() const { return m_pixels; }

    /// The box around all that is not transparent, with a pixel to spare where there is room.
    Area FindContent() const;
    Bitmap Cropped(const Area& _area) const;
    /// Half the size, each pixel the mean of four.
    Bitmap Halved() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel, ClearAllocator<Pixel>> m_pixels;
};

} // namespace Kel
