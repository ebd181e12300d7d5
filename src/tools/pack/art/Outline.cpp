/*
 * Turns SVG shapes into polygons that can be combined, and back into path data. A shape is first
 * flattened into lists of points, with curves and arcs cut into straight pieces, then rounded to
 * whole steps for Clipper. Fills and strokes start from those same points and end as an Outline,
 * which the other operations copy and never change in place. Transforms are read with the same
 * scanner as the path data but yield a matrix.
 */
#include "tools/pack/art/Outline.h"

#include <charconv>
#include <utility>

#include <fmt/core.h>

namespace Kel::Pack {

namespace {

/// Clipper counts in whole steps of this share of a pixel.
constexpr float STEPS_PER_PIXEL = 100;
// Straight pieces for one Bézier curve, and roughly for each quarter turn of an arc.
constexpr int CURVE_SEGMENTS = 20;

using Points = std::vector<Vec2>;

/// Reads the letters and numbers of path data, a list of points or a transform.
class Scanner {
public:
    // Neither the element nor the text is copied, so both must outlive the scanner.
    Scanner(const Element& _element, std::string_view _text) : m_element(_element), m_rest(_text) {}

    /// The next character that is no separator, or 0 at the end.
    char Peek()
    {
        // With only separators left the search finds nothing, and the minimum then removes the
        // whole rest.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" ,\t\r\n"), m_rest.size()));
        return m_rest.empty() ? '\0' : m_rest.front();
    }

    char TakeCharacter()
    {
        const char character = Peek();
        m_rest.remove_prefix(m_rest.empty() ? 0 : 1);
        return character;
    }

    float TakeNumber()
    {
        // from_chars does not skip leading spaces or commas, so Peek has to do it first. Numbers
        // may also touch: "10-5" is read as 10 and then -5.
        Peek();
        float value = 0;
        const auto [end, error] = std::from_chars(m_rest.begin(), m_rest.end(), value);
        if (error != std::errc{})
            m_element.Fail(fmt::format("expected a number before \"{:.20}\"", m_rest));
        m_rest = {end, m_rest.end()};
        return value;
    }

    // Braces fix the order of evaluation, so x is read before y.
    Vec2 TakePoint() { return {TakeNumber(), TakeNumber()}; }

private:
    const Element& m_element;
    std::string_view m_rest;
};

void AddCurve(Points& _points, Vec2 _first, Vec2 _second, Vec2 _end)
{
    // The list must already hold the pen position. The curve starts there, and the point is not
    // added a second time.
    const Vec2 start = _points.back();
    for (int i = 1; i <= CURVE_SEGMENTS; ++i) {
        const float t = static_cast<float>(i) / CURVE_SEGMENTS;
        const float u = 1 - t;
        _points.push_back(start * (u * u * u) + _first * (3 * u * u * t) + _second * (3 * u * t * t) +
                          _end * (t * t * t));
    }
}

void AddArc(Points& _points, Vec2 _center, Vec2 _radii, float _from, float _sweep)
{
    // The extra 1 gives even the smallest sweep a segment. A half turn makes 41 segments and, with
    // both ends, 42 points.
    const int segments = 1 + static_cast<int>(std::abs(_sweep) / PI * 2 * CURVE_SEGMENTS);
    for (int i = 0; i <= segments; ++i) {
        const float angle = _from + _sweep * static_cast<float>(i) / static_cast<float>(segments);
        _points.push_back(_center + Vec2{std::cos(angle), std::sin(angle)} * _radii);
    }
}

/// The command "A", for ellipses that are not turned.
void AddPathArc(Points& _points, Vec2 _radii, bool _isLarge, bool _isClockwise, Vec2 _end)
{
    const Vec2 chord = _end - _points.back();
    // Dividing by the radii makes the ellipse a unit circle, on which the rest is worked out.
    // Radii too small to span the chord are enlarged until it is a diameter: with radii of 5 and a
    // chord of 20, half is 2 long, so the radii become 10.
    Vec2 half{chord.x / _radii.x / 2, chord.y / _radii.y / 2};
    const float excess = std::max(1.0f, half.Length());
    half = half / excess;
    _radii = _radii * excess;

    // The distance from the middle of the chord to the centre: 0.8 for a half chord of 0.6. The
    // maximum keeps a rounding error from giving the root of a negative number.
    const float rise = std::sqrt(std::max(0.0f, 1 - half.Length() * half.Length()));
    // Two circles pass through both ends, and the two flags choose the side of the chord on which
    // the centre lies.
    const Vec2 toCenter = half + Vec2{-half.y, half.x}.Normalized() * (_isLarge == _isClockwise ? -rise : rise);
    const float shortSweep = 2 * std::asin(std::min(1.0f, half.Length()));
    const float sweep = _isLarge ? 2 * PI - shortSweep : shortSweep;
    AddArc(_points, _points.back() + toCenter * _radii, _radii, std::atan2(-toCenter.y, -toCenter.x),
           _isClockwise ? sweep : -sweep);
}

std::vector<Points> FlattenPath(const Element& _path)
{
    Scanner data(_path, _path.Require("d"));
    std::vector<Points> lines;
    char command = 0;
    // The last control point, from which a smooth curve continues.
    Vec2 control;
    while (data.Peek()) {
        // Numbers without a letter repeat the last command, except that further points after a
        // move are lines: "M0 0 10 0" draws one.
        command = std::isalpha(data.Peek()) ? data.TakeCharacter()
                  : command == 'M'          ? 'L'
                  : command == 'm'          ? 'l'
                                            : command;
        const Vec2 pen = lines.empty() ? Vec2{} : lines.back().back();
        // Stays fixed for the whole command, so all the points of a relative curve count from
        // where the pen was at its start.
        const Vec2 base = std::islower(command) ? pen : Vec2{};
        const auto point = [&] { return base + data.TakePoint(); };
        const char kind = static_cast<char>(std::toupper(command));
        if (kind == 'M') {
            lines.push_back({control = point()});
            continue;
        }
        if (lines.empty())
            _path.Fail("expected the path to start with M");

        Points& line = lines.back();
        if (kind == 'C' || kind == 'S') {
            // A smooth curve mirrors the last control point at the pen: with the pen at (10, 0)
            // and control at (8, 3) it starts towards (12, -3). Commands that draw no curve set
            // control to their end point, and the mirrored point is then the pen itself.
            const Vec2 first = kind == 'C' ? point() : pen * 2 - control;
            control = point();
            AddCurve(line, first, control, point());
        } else if (kind == 'Q' || kind == 'T') {
            control = kind == 'Q' ? point() : pen * 2 - control;
            // Has to be read before the call, which uses it twice.
            const Vec2 end = point();
            // The same quadratic curve as a cubic one: along one axis, pen 0, control 3 and end 6
            // give the control points 2 and 4.
            AddCurve(line, Lerp(pen, control, 2 / 3.0f), Lerp(end, control, 2 / 3.0f), end);
        } else if (kind == 'A') {
            const Vec2 radii = data.TakePoint();
            if (data.TakeNumber() != 0 || radii.x <= 0 || radii.y <= 0)
                _path.Fail("expected an arc with radii and without a rotation");
            const Vec2 flags = data.TakePoint();
            AddPathArc(line, radii, flags.x != 0, flags.y != 0, control = point());
        } else if (kind == 'L') {
            line.push_back(control = point());
        } else if (kind == 'H' || kind == 'V') {
            const int axis = kind == 'V';
            control = pen;
            // Only one coordinate changes, and the other is kept from the pen: from (3, 4), "h5"
            // leads to (8, 4).
            control[axis] = base[axis] + data.TakeNumber();
            line.push_back(control);
        } else if (kind == 'Z') {
            line.push_back(control = line.front());
            // Nothing can repeat a closing, so a number straight after it is reported as a missing
            // command.
            command = 0;
        } else {
            _path.Fail("expected a path command");
        }
    }
    return lines;
}

std::vector<Points> Flatten(const Element& _shape)
{
    const auto pair = [&](const char* _x, const char* _y) { return Vec2{_shape.GetFloat(_x), _shape.GetFloat(_y)}; };
    Points points;
    if (_shape.tag == "path")
        return FlattenPath(_shape);
    if (_shape.tag == "circle" || _shape.tag == "ellipse") {
        AddArc(points, pair("cx", "cy"), _shape.tag == "circle" ? pair("r", "r") : pair("rx", "ry"), 0, 2 * PI);
    } else if (_shape.tag == "rect") {
        const Vec2 radii = pair("rx", "rx");
        // Shrunk by the radius, the corners of this rectangle are the centres of the four corner
        // arcs.
        const Rect inner = Rect{pair("x", "y"), pair("x", "y") + pair("width", "height")}.Grown(-radii);
        float angle = 0;
        // Each quarter turn begins at the angle where the one before ended, so the straight sides
        // arise between the arcs. With a radius of 0 each arc falls together into its corner.
        for (const Vec2 corner : {inner.max, Vec2{inner.min.x, inner.max.y}, inner.min, Vec2{inner.max.x, inner.min.y}})
            AddArc(points, corner, radii, std::exchange(angle, angle + PI / 2), PI / 2);
        // A stroke follows the points as an open line, so the last side is drawn only if they
        // return to the start.
        points.push_back(points.front());
    } else if (_shape.tag == "polygon") {
        for (Scanner list(_shape, _shape.Require("points")); list.Peek();)
            points.push_back(list.TakePoint());
    } else {
        _shape.Fail("expected a path, circle, ellipse, rect or polygon");
    }
    return {points};
}

ClipperLib::IntPoint ToSteps(Vec2 _point)
{
    return {std::lround(_point.x * STEPS_PER_PIXEL), std::lround(_point.y * STEPS_PER_PIXEL)};
}

ClipperLib::Paths ToPolygons(const Element& _shape)
{
    ClipperLib::Paths polygons;
    for (const Points& line : Flatten(_shape))
        std::transform(line.begin(), line.end(), std::back_inserter(polygons.emplace_back()), &ToSteps);
    return polygons;
}

} // namespace

Outline Outline::Of(const Element& _shape)
{
    Outline outline;
    const bool isEvenOdd = _shape.GetString("fill-rule") == "evenodd";
    // Settles the fill rule and any self-crossings here, so that Combined can use the non-zero
    // rule for every outline.
    ClipperLib::SimplifyPolygons(ToPolygons(_shape), outline.m_polygons,
                                 isEvenOdd ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero);
    return outline;
}

Outline Outline::OfStroke(const Element& _shape, float _width)
{
    Outline outline;
    // Round joins and ends may stray from the true arc by 5 steps, a twentieth of a pixel.
    ClipperLib::ClipperOffset pen(2, STEPS_PER_PIXEL / 20);
    pen.AddPaths(ToPolygons(_shape), ClipperLib::jtRound, ClipperLib::etOpenRound);
    // The offset goes to both sides of the line, hence half the width: 150 steps for a width of 3.
    pen.Execute(outline.m_polygons, _width / 2 * STEPS_PER_PIXEL);
    return outline;
}

Outline Outline::Moved(Vec2 _offset) const
{
    Outline moved = *this;
    // Rounded once and added to every point, so the shape itself is not altered by rounding.
    const ClipperLib::IntPoint offset = ToSteps(_offset);
    for (ClipperLib::Path& polygon : moved.m_polygons)
        for (ClipperLib::IntPoint& point : polygon)
            point = {point.X + offset.X, point.Y + offset.Y};
    return moved;
}

Outline Outline::Mirrored(float _axisX) const
{
    Outline reflection = *this;
    for (ClipperLib::Path& polygon : reflection.m_polygons)
        for (ClipperLib::IntPoint& point : polygon)
            point.X = 2 * ToSteps({_axisX, 0}).X - point.X;
    // The result holds the original as well as its reflection. Mirroring reverses the direction of
    // the polygons, which the non-zero rule does not mind.
    return Combined(reflection, ClipperLib::ctUnion);
}

Outline Outline::Combined(const Outline& _other, ClipperLib::ClipType _operation) const
{
    ClipperLib::Clipper clipper;
    // This outline is the subject and the other one the clip, so the order matters for a
    // difference.
    clipper.AddPaths(m_polygons, ClipperLib::ptSubject, true);
    clipper.AddPaths(_other.m_polygons, ClipperLib::ptClip, true);
    Outline result;
    clipper.Execute(_operation, result.m_polygons, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return result;
}

std::string Outline::ToPathData() const
{
    std::string data;
    for (const ClipperLib::Path& polygon : m_polygons) {
        // The first point is told by its address, since a later one could have equal coordinates.
        // A position of 150 steps is written as 1.5, and an empty outline gives an empty text.
        for (const ClipperLib::IntPoint& point : polygon)
            data += fmt::format("{}{} {}", &point == &polygon.front() ? 'M' : 'L', float(point.X) / STEPS_PER_PIXEL,
                                float(point.Y) / STEPS_PER_PIXEL);
        data += 'Z';
    }
    return data;
}

Matrix ReadTransform(const Element& _element)
{
    // Kept in a variable because the scanner only views it.
    const std::string text = _element.GetString("transform");
    Matrix matrix;
    for (Scanner list(_element, text); list.Peek();) {
        std::string name;
        while (std::isalpha(list.Peek()))
            name += list.TakeCharacter();
        std::vector<float> n;
        // Starts by taking the opening bracket. If the closing one is missing, reading a number at
        // the end of the text fails, so the loop cannot run on.
        for (list.TakeCharacter(); list.Peek() != ')';)
            n.push_back(list.TakeNumber());
        list.TakeCharacter();

        // Counted before the missing values are filled with zeros, since "scale(2)" must use 2 for
        // both axes. The zeros suit the others: "translate(5)" has no y, and "rotate(30)" turns
        // about the origin.
        const size_t count = n.size();
        n.resize(6);
        // Each step is multiplied on in the order of the text. A rotation about a point is made of
        // three parts: the point is moved to the origin, turned and moved back.
        if (name == "translate")
            matrix = matrix * Matrix{.origin = {n[0], n[1]}};
        else if (name == "scale")
            matrix = matrix * Matrix::Place({}, 0, {n[0], count > 1 ? n[1] : n[0]});
        else if (name == "rotate")
            matrix = matrix * Matrix::Place({n[1], n[2]}, n[0], {1, 1}) * Matrix{.origin = {-n[1], -n[2]}};
        else if (name == "matrix")
            matrix = matrix * Matrix{{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}};
        else
            _element.Fail("expected translate, scale, rotate or matrix in the transform");
    }
    return matrix;
}

} // namespace Kel::Pack
