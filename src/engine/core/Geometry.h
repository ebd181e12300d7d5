#pragma once

#include <algorithm>
#include <cmath>

namespace Kel {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float RADIANS_PER_DEGREE = PI / 180;
/// Art and interface are measured in pixels of the design resolution, the world in units of this many.
inline constexpr float PIXELS_PER_UNIT = 100;

/// A point, an offset or a size. Everywhere in the engine x grows to the right and y upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 _other) const { return {x + _other.x, y + _other.y}; }
    constexpr Vec2 operator-(Vec2 _other) const { return {x - _other.x, y - _other.y}; }
    constexpr Vec2 operator*(Vec2 _other) const { return {x * _other.x, y * _other.y}; }
    constexpr Vec2 operator*(float _factor) const { return {x * _factor, y * _factor}; }
    constexpr Vec2 operator/(float _divisor) const { return {x / _divisor, y / _divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 _other) { return *this = *this + _other; }
    constexpr Vec2& operator-=(Vec2 _other) { return *this = *this - _other; }
    constexpr bool operator==(const Vec2&) const = default;

    /// Axis 0 is x, axis 1 is y.
    constexpr float& operator[](int _axis) { return _axis == 0 ? x : y; }
    constexpr float operator[](int _axis) const { return _axis == 0 ? x : y; }

    float Length() const { return std::sqrt(x * x + y * y); }
    /// The same direction with length 1, or zero for zero.
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
};

/// A point with a depth, for the few sums that carry one along the plane.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec2 Plane() const { return {x, y}; }
    constexpr bool operator==(const Vec3&) const = default;
};

/// Blends from one value to another; the share is held to 0..1.
template <class T>
constexpr T Lerp(T _from, T _to, float _share)
{
    return _from + (_to - _from) * std::clamp(_share, 0.0f, 1.0f);
}

/// An upright rectangle by its lower left and upper right corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) * 0.5f; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 _p) const { return _p.x >= min.x && _p.x <= max.x && _p.y >= min.y && _p.y <= max.y; }
    constexpr Rect Grown(Vec2 _margin) const { return {min - _margin, max + _margin}; }
    constexpr Rect Intersection(const Rect& _other) const
    {
        return {{std::max(min.x, _other.min.x), std::max(min.y, _other.min.y)},
                {std::min(max.x, _other.max.x), std::min(max.y, _other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    Vec2 Sum() const { return {left + right, top + bottom}; }
};

/// An affine map of the plane: where the two axes and the origin go.
struct Matrix {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise by the degrees, then moves.
    static Matrix Place(Vec2 _position, float _degrees, Vec2 _scale)
    {
        if (_degrees == 0)
            return {{_scale.x, 0}, {0, _scale.y}, _position};
        const float sine = std::sin(_degrees * RADIANS_PER_DEGREE);
        const float cosine = std::cos(_degrees * RADIANS_PER_DEGREE);
        return {Vec2{cosine, sine} * _scale.x, Vec2{-sine, cosine} * _scale.y, _position};
    }

    constexpr Vec2 MapOffset(Vec2 _offset) const { return xAxis * _offset.x + yAxis * _offset.y; }
    constexpr Vec2 operator*(Vec2 _point) const { return MapOffset(_point) + origin; }
    /// The map that applies the right one first.
    constexpr Matrix operator*(const Matrix& _first) const
    {
        return {MapOffset(_first.xAxis), MapOffset(_first.yAxis), *this * _first.origin};
    }

    /// The map that scales first.
    constexpr Matrix Scaled(float _factor) const { return {xAxis * _factor, yAxis * _factor, origin}; }

    /// The upright box around a mapped rectangle.
    Rect MapBounds(const Rect& _rect) const
    {
        const Vec2 center = *this * _rect.Center();
        const Vec2 half = _rect.Size() * 0.5f;
        const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
        return {center - reach, center + reach};
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A map that flattens the plane has no inverse; it answers with one that sends everything to the origin.
    constexpr Matrix Inverse() const
    {
        const float determinant = Determinant();
        if (determinant == 0)
            return {{}, {}, {}};
        Matrix inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.MapOffset(origin);
        return inverse;
    }
};

} // namespace Kel
