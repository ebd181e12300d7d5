/*
 * Computes points on curves and strings them into polylines. Sample walks a parameter toward 1 and
 * appends to the caller's list, so GetCatmullRomSplines and GetEdgeCurvePoints build one line from
 * several pieces. A piece leaves out an end that its neighbour supplies. GetEdgeCurveLines rounds
 * a whole path, one GetEdgeCurvePoints call per inner point.
 */
#include "game/core/Math.h"

namespace Kel {

namespace {

enum class eEnd { left_out, included };

/// Adds the curve's points for the parameters _from, _from + _slope and so on, up to 1.
template <class Curve>
void Sample(std::vector<Vec2>& _points, float _from, float _slope, eEnd _end, Curve _curve)
{
    // With a step of 0 or less, t would never pass 1 and the loop would not end.
    if (_slope <= 0)
        throw std::invalid_argument("A curve's step must be above 0");
    // A step need not land on 1, even with the end included: 0.25 gives five points from 0 to 1,
    // but 0.3 stops at 0.9.
    for (float t = _from; _end == eEnd::included ? t <= 1 : t < 1; t += _slope)
        _points.push_back(_curve(t));
}

} // namespace

Vec2 Math::GetBezierPoint(Vec2 _p0, Vec2 _p1, Vec2 _p2, Vec2 _p3, float _t)
{
    const float u = 1 - _t;
    return _p0 * (u * u * u) + _p1 * (3 * u * u * _t) + _p2 * (3 * u * _t * _t) + _p3 * (_t * _t * _t);
}

Vec2 Math::GetBezierPoint(const std::vector<Vec2>& _arr, float _t)
{
    std::vector<Vec2> points = _arr;
    // Each pass blends neighbours in place and leaves one point fewer: 0, 4, 4 at 0.5 become 2, 4
    // and then 3. An empty list makes at(0) throw.
    for (size_t count = points.size(); count > 1; --count)
        for (size_t i = 0; i + 1 < count; ++i)
            points[i] = points[i] * (1 - _t) + points[i + 1] * _t;
    return points.at(0);
}

Vec2 Math::GetCatmullRomSplinePoint(Vec2 _p0, Vec2 _p1, Vec2 _p2, Vec2 _p3, float _t)
{
    return ((-_p0 + _p1 * 3 - _p2 * 3 + _p3) * (_t * _t * _t) +
            (_p1 * 2 + (_p2 - _p0) * _t + (_p0 * 2 - _p1 * 5 + _p2 * 4 - _p3) * (_t * _t))) *
           0.5f;
}

std::vector<Vec2> Math::GetCatmullRomSplines(const std::vector<Vec2>& _pts, float _slope)
{
    std::vector<Vec2> line;
    const int last = static_cast<int>(_pts.size()) - 1;
    if (last < 1)
        return line;

    // Repeats the end points as the outer neighbours that the first and last segments lack.
    const auto at = [&](int _index) { return _pts[std::clamp(_index, 0, last)]; };
    for (int i = 0; i < last; ++i) {
        Sample(line, 0, _slope, i + 1 == last ? eEnd::included : eEnd::left_out, [&](float _t) {
            return last == 1 ? Lerp(at(0), at(1), _t)
                             : GetCatmullRomSplinePoint(at(i - 1), at(i), at(i + 1), at(i + 2), _t);
        });
    }
    // Needed when the step jumps over 1, as the line must still reach the last point.
    if (std::find(line.begin(), line.end(), _pts.back()) == line.end())
        line.push_back(_pts.back());
    return line;
}

std::vector<Vec2> Math::GetEdgeCurvePoints(Vec2 _v1, Vec2 _v2, Vec2 _v3, float _lineW, float _slope)
{
    // Keeps the rounding within both legs: with legs of 10 and a width of 4 it starts 2 before the
    // corner and ends 2 after it.
    const float reach = std::min({(_v1 - _v2).Length(), (_v3 - _v2).Length(), _lineW / 2});
    const Vec2 back = GetLookAt(_v2, _v1) * reach;
    const Vec2 onward = GetLookAt(_v2, _v3) * reach;

    std::vector<Vec2> line;
    Sample(line, _slope, _slope, eEnd::left_out, [&](float _t) { return Lerp(_v1, _v2 + back, _t); });
    Sample(line, 0, _slope, eEnd::included,
           [&](float _t) { return GetBezierPoint(_v2 + back, _v2 + back / 2, _v2 + onward / 2, _v2 + onward, _t); });
    // Starts from the last point the curve really reached, copied because the list may reallocate
    // as it grows.
    Sample(line, _slope, _slope, eEnd::left_out, [&, from = line.back()](float _t) { return Lerp(from, _v3, _t); });
    line.push_back(_v3);
    return line;
}

std::vector<Vec2> Math::GetEdgeCurveLines(const std::vector<Vec2>& _pts, float _lineW, float _slope)
{
    if (_pts.size() < 3)
        return _pts;

    std::vector<Vec2> line;
    for (size_t corner = 1; corner + 1 < _pts.size(); ++corner) {
        // Neighbouring corners meet halfway between their points, so their roundings cannot
        // overlap.
        const Vec2 from = corner == 1 ? _pts.front() : (_pts[corner - 1] + _pts[corner]) / 2;
        const Vec2 to = corner + 2 == _pts.size() ? _pts.back() : (_pts[corner] + _pts[corner + 1]) / 2;
        const std::vector<Vec2> rounded = GetEdgeCurvePoints(from, _pts[corner], to, _lineW, _slope);
        line.push_back(from);
        line.insert(line.end(), rounded.begin(), rounded.end());
    }
    line.push_back(_pts.back());
    return line;
}

} // namespace Kel
