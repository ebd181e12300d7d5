#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kel {

/// Red, green, blue and opacity, each from 0 to 1. White by default, which leaves a picture as it is.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int _r, int _g, int _b, int _a = 255)
    {
        return {_r / 255.0f, _g / 255.0f, _b / 255.0f, _a / 255.0f};
    }
    /// 0xRRGGBB, opaque.
    static constexpr Color FromHex(uint32_t _rgb) { return FromBytes(_rgb >> 16 & 255, _rgb >> 8 & 255, _rgb & 255); }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view _text);

    /// "#RRGGBB", as a <color> tag takes it.
    std::string ToHex() const;
    constexpr Color WithAlpha(float _alpha) const { return {r, g, b, _alpha}; }

    constexpr Color operator*(Color _o) const { return {r * _o.r, g * _o.g, b * _o.b, a * _o.a}; }
    constexpr Color operator*(float _factor) const { return {r * _factor, g * _factor, b * _factor, a * _factor}; }
    constexpr Color operator+(Color _o) const { return {r + _o.r, g + _o.g, b + _o.b, a + _o.a}; }
    constexpr Color operator-(Color _o) const { return {r - _o.r, g - _o.g, b - _o.b, a - _o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Kel
