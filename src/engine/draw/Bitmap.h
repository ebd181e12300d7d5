#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace Kel {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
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
    /// Throws when the file cannot be written.
    void SavePng(const std::string& _path) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Pixel& At(int _x, int _y) { return m_pixels[size_t(_y) * m_width + _x]; }
    const Pixel& At(int _x, int _y) const { return m_pixels[size_t(_y) * m_width + _x]; }
    std::vector<Pixel>& Pixels() { return m_pixels; }

    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    /// The box around all that is not transparent, with a pixel to spare where there is room.
    Area FindContent() const;
    Bitmap Cropped(const Area& _area) const;
    /// Half the size, each pixel the mean of four.
    Bitmap Halved() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

} // namespace Kel
