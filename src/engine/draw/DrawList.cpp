/*
 * Turns sprites, sliced frames, sectors and plain rectangles into triangles, batched by the atlas
 * page they draw from. Each shape works out its corners on the screen and in the texture,
 * AddClipped cuts them to the innermost clip, and AddPolygon turns them into pixels and appends
 * them. Begin comes first in a frame: it reports the last frame's batches to the atlas before
 * clearing them, and sets the screen size that the outermost clip is made from. The order of the
 * calls is the order of drawing, so a batch is only ever extended at the end of the list.
 */
#include "engine/draw/DrawList.h"

namespace Kel {

namespace {

using Vertex = DrawList::Vertex;

/// A convex polygon: a quad gains at most one corner from each of the four clipping edges.
struct Polygon {
    std::array<Vertex, 8> corners;
    size_t count = 0;
};

// The share runs from (0, 0) at min to (1, 1) at max. In an atlas region min is the lower left
// corner and has the greater y, so a share counts upwards there just as it does on the screen.
Vec2 PointIn(const Rect& _rect, Vec2 _share)
{
    return _rect.min + _rect.Size() * _share;
}

// A part from 0.25 to 0.5 of a side that runs from 10 to 30 is the stretch from 15 to 20.
Rect PartOf(const Rect& _rect, const Rect& _part)
{
    return {PointIn(_rect, _part.min), PointIn(_rect, _part.max)};
}

// Position, colour and texture coordinates move by the same share, so a cut edge shows just what
// the whole shape would show there.
Vertex Mix(const Vertex& _a, const Vertex& _b, float _share)
{
    const auto mix = [&](uint8_t Pixel::*_channel) {
        return static_cast<uint8_t>(Lerp<float>(_a.color.*_channel, _b.color.*_channel, _share) + 0.5f);
    };
    return {Lerp(_a.position, _b.position, _share),
            {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)},
            Lerp(_a.uv, _b.uv, _share)};
}

/// Keeps the side of an upright or level line on which (position - limit) * sign is not negative.
Polygon Cut(const Polygon& _polygon, int _axis, float _limit, float _sign)
{
    Polygon kept;
    for (size_t i = 0; i < _polygon.count && kept.count + 2 <= kept.corners.size(); ++i) {
        const Vertex& from = _polygon.corners[i];
        const Vertex& to = _polygon.corners[(i + 1) % _polygon.count];
        // Signed distances from the line, positive on the side that is kept. A corner right on the
        // line counts as kept.
        const float fromDepth = (from.position[_axis] - _limit) * _sign;
        const float toDepth = (to.position[_axis] - _limit) * _sign;
        if (fromDepth >= 0)
            kept.corners[kept.count++] = from;
        // One depth is negative and the other is not, so the divisor cannot be zero. From depth 3
        // to depth -1 the edge crosses at 3 / 4 of its length.
        if ((fromDepth < 0) != (toDepth < 0))
            kept.corners[kept.count++] = Mix(from, to, fromDepth / (fromDepth - toDepth));
    }
    return kept;
}

} // namespace

void DrawList::Begin(Vec2 _screenSize, float _pixelScale)
{
    // The batches are still those of the last frame. The atlas may start afresh on their account,
    // so it is told before the new frame asks for regions.
    std::vector<int> pages;
    for (const Batch& batch : m_batches)
        if (std::ranges::count(pages, batch.page) == 0)
            pages.push_back(batch.page);
    Atlas::Trim(static_cast<int>(m_batches.size()), pages);
    m_screenSize = _screenSize;
    m_pixelScale = _pixelScale;
    Clear();
}

// Only the counts go back to zero: the buffers keep their size for the next frame. The screen
// stays at the bottom of the clips, since other methods read the last one without checking that
// there is any.
void DrawList::Clear()
{
    m_vertexCount = 0;
    m_indexCount = 0;
    m_batches.clear();
    m_clips = {{{}, m_screenSize}};
}

// Cut to the clip around it, so the last one alone tells what may show, and a nested clip never
// reaches outside its parent.
void DrawList::PushClip(const Rect& _screenRect)
{
    m_clips.push_back(m_clips.back().Intersection(_screenRect));
}

// Tests the box around the transformed rectangle, so a turned one may pass although it misses the
// clip. AddClipped then leaves nothing of it.
bool DrawList::IsVisible(const Matrix& _matrix, const Rect& _rect) const
{
    return !_matrix.MapBounds(_rect).Intersection(m_clips.back()).IsEmpty();
}

// The determinant is the factor by which areas grow, and its root a mean scale: 2 across and 8 up
// give 4, times the pixel scale. The absolute value allows for mirrored matrices.
float DrawList::GetMagnification(const Matrix& _matrix) const
{
    return std::sqrt(std::abs(_matrix.Determinant())) * m_pixelScale;
}

Pixel DrawList::ToVertexColor(Color _color, eMaterial _material)
{
    // The colours are multiplied by alpha, so a vertex that adds light but covers nothing is additive.
    const float alpha = std::clamp(_color.a, 0.0f, 1.0f) * 255;
    // With alpha 0.5, a channel of 1 becomes 127.5 + 0.5 = 128 and one of 0.5 becomes 64. Alpha
    // itself goes through as a channel of 1.
    const auto byte = [&](float _channel) {
        return static_cast<uint8_t>(std::clamp(_channel, 0.0f, 1.0f) * alpha + 0.5f);
    };
    return {byte(_color.r), byte(_color.g), byte(_color.b), byte(_material == eMaterial::additive ? 0 : 1)};
}

const AtlasRegion& DrawList::RegionFor(const Sprite& _sprite, const Matrix& _matrix, Vec2 _size,
                                       const Paint& _paint) const
{
    const Vec2 native = _sprite.Size();
    // The greater stretch decides, so that neither direction is short of detail: a sprite of 100
    // by 50 drawn at 200 by 50 asks for 2.
    const float stretch = std::max(_size.x / native.x, _size.y / native.y);
    return _sprite.GetRegion(GetMagnification(_matrix) * stretch, _paint.material);
}

void DrawList::AddSprite(const Sprite& _sprite, const Matrix& _matrix, const Rect& _rect, const Paint& _paint,
                         const Rect& _part)
{
    // Comes before the region is asked for, so a sprite out of sight costs no more than this test.
    if (!IsVisible(_matrix, _rect))
        return;
    const AtlasRegion& region = RegionFor(_sprite, _matrix, _rect.Size(), _paint);
    const Pixel color = ToVertexColor(_paint.color, _paint.material);
    // The same part is taken of the picture and of the rectangle, so the picture is cropped and
    // not squeezed.
    AddQuad(region.page, PartOf(region.uv, _part), _matrix, PartOf(_rect, _part), color, color);
}

void DrawList::AddSliced(const Sprite& _sprite, const Matrix& _matrix, const Rect& _rect, const Paint& _paint,
                         float _borderScale)
{
    if (!IsVisible(_matrix, _rect))
        return;
    const Insets& slice = _sprite.Slice();
    const Vec2 native = _sprite.Size();
    // The corners are drawn at the border scale whatever the size of the rectangle, so that scale
    // picks the region.
    const AtlasRegion& region = RegionFor(_sprite, _matrix, native * _borderScale, _paint);
    const Pixel color = ToVertexColor(_paint.color, _paint.material);

    // Where the rectangle is too small for them, the corners shrink and keep their shape.
    float scale = _borderScale;
    // Both axes share the smaller scale. Borders of 40 in all across a rectangle 20 wide bring a
    // scale of 1 down to 0.5. An axis without borders is skipped, as it would divide by zero.
    for (int axis = 0; axis < 2; ++axis)
        if (slice.Sum()[axis] > 0)
            scale = std::min(scale, _rect.Size()[axis] / slice.Sum()[axis]);

    const Vec2 low{slice.left, slice.bottom};
    const Vec2 high{slice.right, slice.top};
    const Vec2 edges[] = {_rect.min, _rect.min + low * scale, _rect.max - high * scale, _rect.max};
    // Shares of the unscaled picture: corners that shrink still show all of their border.
    const Vec2 shares[] = {
        {0, 0}, {low.x / native.x, low.y / native.y}, {1 - high.x / native.x, 1 - high.y / native.y}, {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            const Rect part{{shares[column].x, shares[row].y}, {shares[column + 1].x, shares[row + 1].y}};
            // Cells without extent, as from a border of zero or a middle that the corners have
            // used up, add nothing.
            if (!cell.IsEmpty())
                AddQuad(region.page, PartOf(region.uv, part), _matrix, cell, color, color);
        }
    }
}

// The turn is in whole turns, starting at the top centre; positive runs clockwise and negative the
// other way, as long as the matrix does not mirror.
void DrawList::AddSector(const Sprite& _sprite, const Matrix& _matrix, const Rect& _rect, const Paint& _paint,
                         float _turn)
{
    const AtlasRegion& region = RegionFor(_sprite, _matrix, _rect.Size(), _paint);
    const Pixel color = ToVertexColor(_paint.color, _paint.material);
    const auto vertexAt = [&](Vec2 _share) {
        return Vertex{_matrix * PointIn(_rect, _share), color, PointIn(region.uv, _share)};
    };
    const auto onEdge = [&](float _share) {
        const Vec2 ray{std::sin(std::copysign(_share, _turn) * 2 * PI), std::cos(_share * 2 * PI)};
        // Dividing by the longer component takes the ray to the edge of the unit square: at an
        // eighth of a turn both are equal, and it ends in the corner (1, 1).
        return vertexAt(Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    // An eighth of a turn at a time, so that no triangle cuts a corner.
    constexpr float EIGHTH = 0.125f;
    // The last step is cut short: a turn of 0.3 gives triangles up to 0.125, 0.25 and 0.3.
    for (float from = 0; from < std::abs(_turn); from += EIGHTH) {
        const Vertex triangle[] = {vertexAt({0.5f, 0.5f}), onEdge(from),
                                   onEdge(std::min(from + EIGHTH, std::abs(_turn)))};
        AddClipped(region.page, triangle);
    }
}

void DrawList::AddRect(const Matrix& _matrix, const Rect& _rect, const Paint& _paint, Color _bottom)
{
    // White from the page drawn last, so a rectangle between sprites of one page does not split
    // their batch.
    const AtlasRegion white = Atlas::White(m_batches.empty() ? 0 : m_batches.back().page);
    // Both texture corners are the centre of the white spot, so every point of the rectangle
    // samples the same place.
    AddQuad(white.page, {white.uv.Center(), white.uv.Center()}, _matrix, _rect,
            ToVertexColor(_paint.color, _paint.material), ToVertexColor(_bottom, _paint.material));
}

void DrawList::AddQuad(int _page, const Rect& _uv, const Matrix& _matrix, const Rect& _rect, Pixel _top, Pixel _bottom)
{
    // Only one corner needs the whole matrix. The sides are its axes at the rectangle's size,
    // which holds for turned and skewed shapes too.
    const Vec2 corner = _matrix * _rect.min;
    const Vec2 across = _matrix.xAxis * _rect.Width();
    const Vec2 up = _matrix.yAxis * _rect.Height();
    const Vertex quad[] = {{corner, _bottom, _uv.min},
                           {corner + across, _bottom, {_uv.max.x, _uv.min.y}},
                           {corner + across + up, _top, _uv.max},
                           {corner + up, _top, {_uv.min.x, _uv.max.y}}};
    AddClipped(_page, quad);
}

void DrawList::AddClipped(int _page, std::span<const Vertex> _corners)
{
    // The screen's own edges are left to the renderer.
    const Rect& clip = m_clips.back();
    // The clip is a rectangle and the shapes are convex, so with all corners inside nothing can
    // stick out.
    const auto isInside = [&](const Vertex& _corner) { return clip.Contains(_corner.position); };
    if (m_clips.size() == 1 || std::all_of(_corners.begin(), _corners.end(), isInside)) {
        AddPolygon(_page, _corners);
        return;
    }

    Polygon polygon{.count = _corners.size()};
    std::copy(_corners.begin(), _corners.end(), polygon.corners.begin());
    // For each axis, sign 1 keeps what is at or above the lower limit and -1 what is at or below
    // the upper one.
    for (int axis = 0; axis < 2; ++axis)
        polygon = Cut(Cut(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
    if (polygon.count >= 3)
        AddPolygon(_page, {polygon.corners.data(), polygon.count});
}

// Splits the polygon into a fan around its first corner: four corners give 0 1 2 and 0 2 3. It
// needs at least three, as count - 2 is unsigned and would wrap.
void DrawList::AddPolygon(int _page, std::span<const Vertex> _corners)
{
    const size_t count = _corners.size();
    const size_t newIndices = (count - 2) * 3;
    // Grows to twice the need, so that this stays rare. A fan takes fewer than three indices for
    // each corner, so three times the vertices is always room enough.
    if (m_vertexCount + count > m_vertices.size()) {
        m_vertices.resize((m_vertexCount + count) * 2);
        m_indices.resize(m_vertices.size() * 3);
    }
    if (m_batches.empty() || m_batches.back().page != _page)
        m_batches.push_back({_page, static_cast<int>(m_indexCount), 0});
    m_batches.back().indexCount += static_cast<int>(newIndices);

    Vertex* vertex = m_vertices.data() + m_vertexCount;
    // Heights grow upwards until here and downwards in pixels: on a screen 600 high at pixel scale
    // 2, a y of 100 becomes 1000.
    for (const Vertex& corner : _corners)
        *vertex++ = {Vec2{corner.position.x, m_screenSize.y - corner.position.y} * m_pixelScale, corner.color,
                     corner.uv};

    int* index = m_indices.data() + m_indexCount;
    // Indices count from the start of the whole list, not of the batch.
    const int first = static_cast<int>(m_vertexCount);
    for (int i = 2; i < static_cast<int>(count); ++i) {
        *index++ = first;
        *index++ = first + i - 1;
        *index++ = first + i;
    }
    m_vertexCount += count;
    m_indexCount += newIndices;
}

} // namespace Kel
