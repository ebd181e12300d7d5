#pragma once

#include "engine/draw/Atlas.h"
#include "engine/draw/Sprite.h"

#include <span>

namespace Kel {

/// One frame's picture as triangles over the atlas. Matrices lead to screen pixels of the design resolution, y up.
/// Clipping happens here and additive drawing is a matter of vertex colour, so only a change of page ends a batch.
class DrawList {
public:
    /// What shows where nothing is drawn.
    static constexpr Pixel BACKGROUND{0x15, 0x0c, 0x26, 255};

    /// In display pixels, y down.
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    struct Batch {
        int page = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Empties the list for a screen of that design size, shown at that many display pixels to one of its own.
    void Begin(Vec2 _screenSize, float _pixelScale);
    /// Empties the list for the same screen, to draw the frame again.
    void Clear();

    /// _part picks a piece of both the sprite and the rectangle, as shares of their size.
    void AddSprite(const Sprite& _sprite, const Matrix& _matrix, const Rect& _rect, const Paint& _paint,
                   const Rect& _part = {{0, 0}, {1, 1}});
    /// The sprite at its own size, about its origin.
    void AddSprite(const Sprite& _sprite, const Matrix& _matrix, const Paint& _paint)
    {
        AddSprite(_sprite, _matrix, _sprite.Bounds(), _paint);
    }
    void AddSliced(const Sprite& _sprite, const Matrix& _matrix, const Rect& _rect, const Paint& _paint,
                   float _borderScale);
    /// The sector from twelve o'clock through that share of a turn, clockwise when it is positive.
    void AddSector(const Sprite& _sprite, const Matrix& _matrix, const Rect& _rect, const Paint& _paint, float _turn);
    /// A plain rectangle that fades from the paint's colour at the top to another at the bottom.
    void AddRect(const Matrix& _matrix, const Rect& _rect, const Paint& _paint, Color _bottom);
    void AddQuad(int _page, const Rect& _uv, const Matrix& _matrix, const Rect& _rect, Pixel _top, Pixel _bottom);

    void PushClip(const Rect& _screenRect);
    void PopClip() { m_clips.pop_back(); }
    bool IsVisible(const Matrix& _matrix, const Rect& _rect) const;

    /// Display pixels to one unit of the matrix's space.
    float GetMagnification(const Matrix& _matrix) const;
    static Pixel ToVertexColor(Color _color, eMaterial _material);

    std::span<const Vertex> Vertices() const { return {m_vertices.data(), m_vertexCount}; }
    std::span<const int> Indices() const { return {m_indices.data(), m_indexCount}; }
    const std::vector<Batch>& Batches() const { return m_batches; }

private:
    const AtlasRegion& RegionFor(const Sprite& _sprite, const Matrix& _matrix, Vec2 _size, const Paint& _paint) const;
    /// A convex polygon in screen pixels.
    void AddClipped(int _page, std::span<const Vertex> _corners);
    void AddPolygon(int _page, std::span<const Vertex> _corners);

    /// Both only grow; the counts say how much of them this frame uses.
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    size_t m_vertexCount = 0;
    size_t m_indexCount = 0;
    std::vector<Batch> m_batches;
    std::vector<Rect> m_clips;
    Vec2 m_screenSize;
    float m_pixelScale = 1;
};

} // namespace Kel
