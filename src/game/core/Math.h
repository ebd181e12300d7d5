#pragma once

#include "engine/core/Geometry.h"
#include "game/core/BigInteger.h"

#include <vector>

namespace Kel {

/// Small numeric functions. The game is flat, so points have two components.
class Math {
public:
    /// From tables of whole degrees, rounded toward zero.
    static float Sin(float _radian);
    static float Cos(float _radian);
    static float Abs(float _a) { return _a >= 0 ? _a : -_a; }

    static void RandSeed(int _seed);
    /// Both ends are included.
    static int GetRand(int _min, int _max);
    static float GetRand(float _min, float _max);

    // Series; divisions truncate, and a ratio of 1 is a division by zero.

    static BigInteger ArithmeticSequenceSum(const BigInteger& _a, const BigInteger& _d, int64_t _n);
    static BigInteger GeometricSequenceSum(const BigInteger& _a, const BigInteger& _r, int64_t _n);
    /// The sum of _a * (_r / _divide)^k for k below _n, exact until one last truncation.
    static BigInteger GeometricSequenceSumEx(const BigInteger& _a, const BigInteger& _r, const BigInteger& _divide,
                                             int64_t _n);
    /// Only as exact as a float within 64 bits; the exact floor beyond.
    static BigInteger BigIntegerSqrt(const BigInteger& _n);
    static bool IsBigIntegerSqrt(const BigInteger& _n, const BigInteger& _root);
    static BigInteger Factorial(int _a);

    // Rectangles, lines and circles (Math.Shapes.cpp). Edges that touch count.

    static bool IsInRect(float _tx, float _ty, float _x, float _y, float _w, float _h);
    static bool IsCollision(float _x1, float _y1, float _w1, float _h1, float _x2, float _y2, float _w2, float _h2);
    /// Clockwise about a centre, by degrees.
    static Vec2 RotateZ(float _tx, float _ty, float _cx, float _cy, float _angle);
    static Vec2 RotateZ(float _tx, float _ty, float _cx, float _cy, float _sinq, float _cosq);
    static Vec2 GetLookAt(Vec2 _v1, Vec2 _v2) { return (_v2 - _v1).Normalized(); }
    /// Where two segments cross.
    static bool IsLineCross2D(Vec2 _p1, Vec2 _p2, Vec2 _p3, Vec2 _p4, Vec2& _out);
    /// The same in the plane, with the depth taken along the first segment to the crossing.
    static bool IsLineCross(Vec3 _p1, Vec3 _p2, Vec3 _p3, Vec3 _p4, Vec3& _out);
    /// Where two endless lines cross; false for parallel ones.
    static bool IsIntersectPoint2D(Vec2 _p1, Vec2 _p2, Vec2 _p3, Vec2 _p4, Vec2& _ret);
    /// A circle about (_x, _y), and the endless line through (_a, _b) and (_c, _d).
    static bool CircleIineSegmentIntersection(float _x, float _y, float _r, float _a, float _b, float _c, float _d);
    static int CircleIineIntersection(float _x, float _y, float _r, float _a, float _b, float _c, float _d, Vec2& _out1,
                                      Vec2& _out2);
    static int CircleCircleIntersections(float _cx0, float _cy0, float _radius0, float _cx1, float _cy1, float _radius1,
                                         Vec2& _v1, Vec2& _v2);
    /// 0 where the foot of the perpendicular is not on the segment.
    static float GetDistancePointToLine(Vec2 _pt, Vec2 _start, Vec2 _end);

    // Curves (Math.Curves.cpp). _slope is the step of the parameter between two points of a polyline.

    static Vec2 GetBezierPoint(Vec2 _p0, Vec2 _p1, Vec2 _p2, Vec2 _p3, float _t);
    /// Of any number of control points, at least one.
    static Vec2 GetBezierPoint(const std::vector<Vec2>& _arr, float _t);
    static Vec2 GetCatmullRomSplinePoint(Vec2 _p0, Vec2 _p1, Vec2 _p2, Vec2 _p3, float _t);
    static std::vector<Vec2> GetCatmullRomSplines(const std::vector<Vec2>& _pts, float _slope);
    /// The path from after _v1 to _v3, with its corner at _v2 rounded.
    static std::vector<Vec2> GetEdgeCurvePoints(Vec2 _v1, Vec2 _v2, Vec2 _v3, float _lineW, float _slope);
    static std::vector<Vec2> GetEdgeCurveLines(const std::vector<Vec2>& _pts, float _lineW, float _slope);
};

} // namespace Kel
