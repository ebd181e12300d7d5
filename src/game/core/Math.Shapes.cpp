/*
 * Tests and intersects flat shapes: rectangles, segments, endless lines and circles. The segment
 * tests share FindCrossing, which works on cross products and returns a share along the first
 * segment; the callers turn that share into a point. The circle functions return the number of
 * meeting points and write the points through their reference parameters.
 */
#include "game/core/Math.h"

#include <optional>

namespace Kel {

namespace {

// 0 for parallel vectors, or when either has no length; the sign tells to which side _b turns from
// _a.
float Cross(Vec2 _a, Vec2 _b)
{
    return _a.x * _b.y - _a.y * _b.x;
}

/// How far along the first segment it crosses the second, as a share, or nothing where they do not cross.
std::optional<float> FindCrossing(Vec2 _p1, Vec2 _p2, Vec2 _p3, Vec2 _p4)
{
    const double denominator = Cross(_p2 - _p1, _p4 - _p3);
    if (denominator == 0)
        return std::nullopt;
    // Both shares must lie from 0 to 1. For (0,0)-(4,0) and (1,-1)-(1,1) the denominator is 8,
    // alongSecond is 0.5 and alongFirst 0.25, which is the point (1,0). Two segments that start at
    // the same point do not count as crossing.
    const double alongSecond = Cross(_p2 - _p1, _p1 - _p3) / denominator;
    const double alongFirst = Cross(_p4 - _p3, _p1 - _p3) / denominator;
    if (alongSecond < 0 || alongSecond > 1 || alongFirst < 0 || alongFirst > 1 || (alongFirst == 0 && alongSecond == 0))
        return std::nullopt;
    return static_cast<float>(alongFirst);
}

} // namespace

bool Math::IsInRect(float _tx, float _ty, float _x, float _y, float _w, float _h)
{
    return Rect{{_x, _y}, {_x + _w, _y + _h}}.Contains({_tx, _ty});
}

bool Math::IsCollision(float _x1, float _y1, float _w1, float _h1, float _x2, float _y2, float _w2, float _h2)
{
    // Two boxes meet when the span that covers both is no longer than their sizes together. On one
    // axis, 0 to 4 and 3 to 5 span 5 of 6 and overlap; with the second at 5 to 7 the span is 7, so
    // they are apart.
    return std::max(_x1 + _w1, _x2 + _w2) - std::min(_x1, _x2) <= _w1 + _w2 &&
           std::max(_y1 + _h1, _y2 + _h2) - std::min(_y1, _y2) <= _h1 + _h2;
}

Vec2 Math::RotateZ(float _tx, float _ty, float _cx, float _cy, float _angle)
{
    // Sin and Cos look up whole degrees, so a fraction of a degree in _angle has no effect.
    return RotateZ(_tx, _ty, _cx, _cy, Sin(_angle * RADIANS_PER_DEGREE), Cos(_angle * RADIANS_PER_DEGREE));
}

Vec2 Math::RotateZ(float _tx, float _ty, float _cx, float _cy, float _sinq, float _cosq)
{
    // With y pointing up, a sine of 1 and a cosine of 0 take (1,0) about the origin to (0,-1).
    return {(_ty - _cy) * _sinq + (_tx - _cx) * _cosq + _cx, (_ty - _cy) * _cosq - (_tx - _cx) * _sinq + _cy};
}

bool Math::IsLineCross2D(Vec2 _p1, Vec2 _p2, Vec2 _p3, Vec2 _p4, Vec2& _out)
{
    // Cleared first, so that a false result leaves zeros and not the caller's old value.
    _out = {};
    const std::optional<float> alongFirst = FindCrossing(_p1, _p2, _p3, _p4);
    if (alongFirst)
        _out = Lerp(_p1, _p2, *alongFirst);
    return alongFirst.has_value();
}

bool Math::IsLineCross(Vec3 _p1, Vec3 _p2, Vec3 _p3, Vec3 _p4, Vec3& _out)
{
    _out = {};
    const std::optional<float> alongFirst = FindCrossing(_p1.Plane(), _p2.Plane(), _p3.Plane(), _p4.Plane());
    if (!alongFirst)
        return false;
    const Vec2 crossing = Lerp(_p1.Plane(), _p2.Plane(), *alongFirst);
    // The second segment's z is not compared, so segments that pass above one another still cross.
    _out = {crossing.x, crossing.y, _p1.z + *alongFirst * (_p2.z - _p1.z)};
    return true;
}

bool Math::IsIntersectPoint2D(Vec2 _p1, Vec2 _p2, Vec2 _p3, Vec2 _p4, Vec2& _ret)
{
    const float denominator = Cross(_p2 - _p1, _p4 - _p3);
    // The same share as in FindCrossing but without its limits, so the point may lie beyond both
    // pairs of ends.
    _ret = denominator == 0 ? Vec2{} : _p1 + (_p2 - _p1) * (Cross(_p4 - _p3, _p1 - _p3) / denominator);
    return denominator != 0;
}

bool Math::CircleIineSegmentIntersection(float _x, float _y, float _r, float _a, float _b, float _c, float _d)
{
    Vec2 unused;
    return CircleIineIntersection(_x, _y, _r, _a, _b, _c, _d, unused, unused) > 0;
}

int Math::CircleIineIntersection(float _x, float _y, float _r, float _a, float _b, float _c, float _d, Vec2& _out1,
                                 Vec2& _out2)
{
    // A vertical line has no slope, and the division below would be by zero.
    if (_c == _a) {
        if (_a < _x - _r || _a > _x + _r)
            return 0;
        const bool touches = _a == _x - _r || _a == _x + _r;
        // Where the line just touches, half is set to 0, since rounding could make the root's
        // argument negative.
        const float half = touches ? 0 : std::sqrt(_r * _r - (_a - _x) * (_a - _x));
        _out1 = {_a, _y + half};
        _out2 = {_a, _y - half};
        return touches ? 1 : 2;
    }

    const float slope = (_d - _b) / (_c - _a);
    const float intercept = (_b * _c - _a * _d) / (_c - _a);
    const float linear = slope * intercept - slope * _y - _x;
    const float square = slope * slope + 1;
    // Putting the line into the circle's equation gives square * x² + 2 * linear * x + rest = 0,
    // and this is a quarter of the usual discriminant. For radius 5 about the origin and the line
    // y = 3 it is 16, so x is -4 and 4. When it is negative, both outputs stay as they were.
    const float discriminant =
        linear * linear - square * (_x * _x + _y * _y - _r * _r + intercept * intercept - 2 * intercept * _y);
    if (discriminant < 0)
        return 0;
    const auto pointAt = [&](float _pointX) { return Vec2{_pointX, intercept + slope * _pointX}; };
    _out1 = pointAt(-(linear + std::sqrt(discriminant)) / square);
    _out2 = pointAt(-(linear - std::sqrt(discriminant)) / square);
    return discriminant == 0 ? 1 : 2;
}

int Math::CircleCircleIntersections(float _cx0, float _cy0, float _radius0, float _cx1, float _cy1, float _radius1,
                                    Vec2& _v1, Vec2& _v2)
{
    const Vec2 between{_cx1 - _cx0, _cy1 - _cy0};
    const float distance = between.Length();
    // Too far apart, one inside the other, or a shared centre, which would divide by zero below.
    if (distance > _radius0 + _radius1 || distance < std::abs(_radius0 - _radius1) || distance == 0)
        return 0;

    const double radiusSquared = double{_radius0} * _radius0;
    // The distance from the first centre to the chord through both meeting points. Radii of 5 with
    // centres 6 apart give 3, and a half chord of 4.
    const double toChord = (radiusSquared - double{_radius1} * _radius1 + double{distance} * distance) / (2 * distance);
    // Rounding can push the difference just below 0 when the circles barely touch.
    const float halfChord = std::sqrt(std::max(0.0f, static_cast<float>(radiusSquared - toChord * toChord)));
    const Vec2 middle = Vec2{_cx0, _cy0} + between * static_cast<float>(toChord / distance);
    const Vec2 aside = Vec2{between.y, -between.x} * (halfChord / distance);
    _v1 = middle + aside;
    _v2 = middle - aside;
    return distance == _radius0 + _radius1 ? 1 : 2;
}

float Math::GetDistancePointToLine(Vec2 _pt, Vec2 _start, Vec2 _end)
{
    const Vec2 line = _end - _start;
    const Vec2 offset = _pt - _start;
    // Where the perpendicular's foot falls, as a share of the segment: for (3,4) against
    // (0,0)-(10,0) it is 0.3, and the distance is 4.
    const float share = (offset.x * line.x + offset.y * line.y) / (line.x * line.x + line.y * line.y);
    return share < 0 || share > 1 ? 0 : (offset - line * share).Length();
}

} // namespace Kel
