#pragma once

#include "engine/core/Geometry.h"
#include "engine/draw/Paint.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kel {

struct AtlasRegion;

/// A picture of the packed art, named by its path below content/art without the extension. A cheap handle that tests
/// false when empty; the pixels are read when the sprite is first drawn.
class Sprite {
public:
    /// One movable part of a figure's art, which is the sprite "figure#part".
    struct Part {
        std::string name;
        Vec2 pivot;
    };

    Sprite() = default;

    /// Logs an error and gives an empty sprite for a name that the art lacks. The empty name is the empty sprite.
    static Sprite Find(std::string_view _name);
    static bool Exists(std::string_view _name);
    /// The names that start so, sorted.
    static std::vector<std::string> List(std::string_view _prefix);
    /// Back to front.
    static std::vector<Part> GetParts(std::string_view _figure);
    /// Empty for bytes that are no picture. The pivot is a share of the size.
    static Sprite FromImageBytes(std::string_view _bytes, Vec2 _pivot = {0.5f, 0.5f});

    explicit operator bool() const { return m_source != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In design pixels, about the origin of the art.
    const Rect& Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }
    /// The edges that a nine-slice keeps; zero for other sprites.
    const Insets& Slice() const;
    /// The opacity at a point given as shares of the size.
    float AlphaAt(Vec2 _share) const;

    /// The pixels for drawing at that many display pixels to a design pixel.
    const AtlasRegion& GetRegion(float _magnification, eMaterial _material) const;
    /// Decodes the picture on another thread, for a large one that will soon be drawn: the frames that draw it then
    /// take it ready, or halve it. Only the last few prepared are held, but what is kept, art that many screens share,
    /// is held for as long as the program runs.
    void Prepare(bool _isKept = false) const;
    /// Decodes the picture on another thread for the first frame that draws it, which then lets it go: for large
    /// pictures that appear together, or that a wait comes before. Only the last several are held, should nothing draw
    /// them, and nothing is done for a picture that the atlas holds already.
    void PrepareForFirstDrawing() const;
    /// Whether the atlas holds the picture at its full size.
    bool IsInAtlas() const;
    /// Puts the picture in the atlas at its full size once it is decoded ahead, on a page that the next fresh start
    /// keeps: for a scene that a wait comes before, whose first frame then neither copies it nor hands it to the
    /// renderer. False while it decodes; a picture that is not decoded ahead is left to its first drawing.
    bool PlaceAhead() const;
    /// Until StopDeferring, a picture that must be decoded from its file is decoded on another thread and drawn as
    /// nothing: a frame is drawn once so, to set decoding all that it newly shows side by side, and then again.
    static void DeferDecoding();
    /// Whether any picture was deferred, so that the frame must be drawn again, which waits for them.
    static bool StopDeferring();
    /// Lets go of the pixels that touches looked at, of the pictures that nothing holds any more: those of a popup that
    /// is gone. The atlas keeps what it draws from. Gives the bytes let go.
    static size_t LetGoUnused();

    struct Source;

private:
    explicit Sprite(std::shared_ptr<Source> _source) : m_source(std::move(_source)) {}
    Source& GetSource() const;

    std::shared_ptr<Source> m_source;
};

} // namespace Kel
