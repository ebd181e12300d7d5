#pragma once

#include "engine/draw/Paint.h"
#include "engine/text/TextStyle.h"

#include <vector>

namespace Kel {

class DrawList;
struct Glyph;

/// A text broken into lines and shrunk to fit a box. It is measured in design pixels, whatever the display.
class TextLayout {
public:
    /// A side of the box that is 0 sets no limit.
    void Build(std::string_view _text, bool _isRich, const TextStyle& _style, Vec2 _box);

    Vec2 Size() const { return m_size; }
    int CountLines() const { return static_cast<int>(m_lines.size()); }
    /// Too large for the box even at its least size.
    bool IsOverflowing() const { return m_isOverflowing; }
    bool HasMissingGlyph() const;
    /// The lines as they were broken, without tags.
    std::string GetShownText() const;

    /// The middle of the last line's right edge, when the text is aligned in the rectangle.
    Vec2 GetEnd(const Rect& _rect) const;

    /// Aligned in the rectangle.
    void Draw(DrawList& _list, const Matrix& _toScreen, const Rect& _rect, const Paint& _paint) const;

private:
    struct Letter {
        const Glyph* glyph;
        float size;
        std::optional<Color> color;
        /// With the kerning towards the next letter.
        float advance;
        bool isNewline;
        bool mayBreakBefore;
    };

    struct Line {
        size_t begin;
        size_t end;
        float width;
        float size;
    };

    void AddLetters(std::string_view _text, std::optional<Color> _color, float _size);
    void FindBreaks();
    void BreakLines(float _maxWidth);
    void AddLine(size_t _begin, size_t _end);
    bool Fit(float _scale, Vec2 _box);
    void DrawPass(DrawList& _list, const Matrix& _toScreen, const Rect& _rect, const Paint& _paint,
                  bool _isOutline) const;

    TextStyle m_style;
    std::vector<Letter> m_letters;
    std::vector<Line> m_lines;
    Vec2 m_size;
    float m_scale = 1;
    bool m_hasBreaks = false;
    bool m_isOverflowing = false;
};

} // namespace Kel
