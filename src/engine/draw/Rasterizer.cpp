/*
 * Walks the batches in order and fills their triangles on the CPU, so later triangles land over
 * earlier ones and over what the target already holds. Each triangle is cut into pixel rows, and
 * each pixel centre gets a filtered texel, tinted by the interpolated vertex colour and blended
 * in. Colours are taken as premultiplied by alpha throughout.
 */
#include "engine/draw/Rasterizer.h"

namespace Kel {

namespace {

using Vertex = DrawList::Vertex;

/// The four channels, worked on together.
using Channels = float __attribute__((vector_size(16)));

Channels ToChannels(Pixel _pixel)
{
    return Channels{float(_pixel.r), float(_pixel.g), float(_pixel.b), float(_pixel.a)};
}

Channels Sample(const Bitmap& _page, Vec2 _uv)
{
    // Texel centres lie at halves, so a uv of 3.5 / PAGE_SIZE gives 3 and takes texel 3 alone. The
    // upper limit stays below the last texel, because the right and lower neighbours are read too.
    const float x = std::clamp(_uv.x * Atlas::PAGE_SIZE - 0.5f, 0.0f, Atlas::PAGE_SIZE - 1.001f);
    const float y = std::clamp(_uv.y * Atlas::PAGE_SIZE - 0.5f, 0.0f, Atlas::PAGE_SIZE - 1.001f);
    const Pixel* upper = &_page.At(static_cast<int>(x), static_cast<int>(y));
    const Pixel* lower = upper + Atlas::PAGE_SIZE;
    const float right = x - static_cast<float>(static_cast<int>(x));
    const float down = y - static_cast<float>(static_cast<int>(y));
    return (ToChannels(upper[0]) * (1 - right) + ToChannels(upper[1]) * right) * (1 - down) +
           (ToChannels(lower[0]) * (1 - right) + ToChannels(lower[1]) * right) * down;
}

void Blend(Pixel& _target, Channels _source)
{
    // A source with colour but zero alpha adds: 100 over 200 gives 300.5, which the clamp holds at
    // 255 instead of letting the byte wrap. The 0.5 makes the cast round.
    const Channels sum = _source + ToChannels(_target) * (1 - _source[3] / 255) + 0.5f;
    const auto byte = [&](int _channel) { return static_cast<uint8_t>(std::clamp(sum[_channel], 0.0f, 255.0f)); };
    _target = {byte(0), byte(1), byte(2), byte(3)};
}

/// The first pixel whose centre is at or past an edge. Triangles that share the edge so never share a pixel.
int FirstPixel(float _edge, int _limit)
{
    // An edge at 2.5 gives pixel 2 and one at 2.6 gives pixel 3; as an end, the result is
    // exclusive.
    return static_cast<int>(std::clamp(std::ceil(_edge - 0.5f), 0.0f, static_cast<float>(_limit)));
}

float CrossingAt(Vec2 _upper, Vec2 _lower, float _y)
{
    // The heights must differ. The row range in FillTriangle and its choice of short side ensure
    // that.
    return _upper.x + (_lower.x - _upper.x) * (_y - _upper.y) / (_lower.y - _upper.y);
}

void FillTriangle(Bitmap& _target, const Bitmap& _page, const Vertex& _a, const Vertex& _b, const Vertex& _c)
{
    // Maps the weights of b and c to a position; a has the remainder. Without area there is no
    // inverse.
    const Matrix fromWeights{_b.position - _a.position, _c.position - _a.position, _a.position};
    if (fromWeights.Determinant() == 0)
        return;
    const Matrix toWeights = fromWeights.Inverse();
    const Matrix toUv{_b.uv - _a.uv, _c.uv - _a.uv, _a.uv};
    const Channels color = ToChannels(_a.color) / 255;
    const Channels towardsB = ToChannels(_b.color) / 255 - color;
    const Channels towardsC = ToChannels(_c.color) / 255 - color;

    std::array corners{_a.position, _b.position, _c.position};
    std::sort(corners.begin(), corners.end(), [](Vec2 _p, Vec2 _q) { return _p.y < _q.y; });
    const auto [top, middle, bottom] = corners;
    for (int y = FirstPixel(top.y, _target.Height()); y < FirstPixel(bottom.y, _target.Height()); ++y) {
        const float centerY = static_cast<float>(y) + 0.5f;
        const float longSide = CrossingAt(top, bottom, centerY);
        const float shortSide =
            centerY < middle.y ? CrossingAt(top, middle, centerY) : CrossingAt(middle, bottom, centerY);
        // Taking the smaller and larger crossing lets either winding fill.
        const int end = FirstPixel(std::max(longSide, shortSide), _target.Width());
        for (int x = FirstPixel(std::min(longSide, shortSide), _target.Width()); x < end; ++x) {
            const Vec2 weights = toWeights.MapOffset(Vec2{static_cast<float>(x) + 0.5f, centerY} - _a.position);
            const Channels texel = Sample(_page, toUv * weights);
            if (texel[3] > 0)
                Blend(_target.At(x, y), texel * (color + towardsB * weights.x + towardsC * weights.y));
        }
    }
}

} // namespace

void Rasterize(const DrawList& _list, Bitmap& _target)
{
    const std::span<const Vertex> vertices = _list.Vertices();
    for (const DrawList::Batch& batch : _list.Batches()) {
        const std::span<const int> indices = _list.Indices().subspan(batch.firstIndex, batch.indexCount);
        // Indices count from the start of the whole vertex list, not from the batch.
        for (size_t i = 0; i < indices.size(); i += 3)
            FillTriangle(_target, Atlas::Pages()[batch.page].pixels, vertices[indices[i]], vertices[indices[i + 1]],
                         vertices[indices[i + 2]]);
    }
}

} // namespace Kel
