/*
 * Lays out text in three stages: letters, lines, quads. Build turns the text into letters with
 * unscaled advances, then calls Fit at ever smaller scales, which breaks the lines anew each time
 * and measures them, until the text fits or the least share is reached. Letters and lines keep
 * unscaled sizes, while m_size is scaled, so drawing multiplies by m_scale. Letters point at
 * glyphs owned elsewhere, which must outlive the layout. The y axis points up.
 */
#include "engine/text/TextLayout.h"

#include "engine/draw/DrawList.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

#include <unicode/brkiter.h>

namespace Kel {

namespace {

constexpr float LINE_HEIGHT = 1.25f;
constexpr float OUTLINE_SHARE = 0.11f;
constexpr float THINNEST_OUTLINE = 2;
constexpr float SHRINK_STEP = 0.95f;
/// Room for rounding when a text is given exactly the size it asked for.
constexpr float TOLERANCE = 0.5f;

enum class eBoundary { character, line };

/// The byte offsets at which the units end.
std::vector<size_t> FindBoundaries(std::string_view _text, eBoundary _kind)
{
    // The iterators are made on the first call and reused. The offsets count bytes, not
    // characters, because the text is opened as UTF-8. The end of the text is among them: "ab"
    // gives 1 and 2.
    UErrorCode status = U_ZERO_ERROR;
    static const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    static const std::unique_ptr<icu::BreakIterator> lines(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));

    const icu::LocalUTextPointer text(utext_openUTF8(nullptr, _text.data(), std::ssize(_text), &status));
    icu::BreakIterator* iterator = (_kind == eBoundary::line ? lines : characters).get();
    if (!iterator || U_FAILURE(status))
        throw std::runtime_error("The Unicode library cannot break text");
    iterator->setText(text.getAlias(), status);

    std::vector<size_t> ends;
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next())
        ends.push_back(end);
    return ends;
}

/// Korean is broken between words, although the Unicode rules allow it between syllables.
bool IsHangul(const Glyph& _glyph)
{
    // UTF-8 sorts by bytes as it does by code points, so comparing strings tests the range of
    // syllables.
    return _glyph.text >= "가" && _glyph.text <= "힣";
}

/// The size in pixels at which to render letters that are shown at the given one. The steps are coarse, so that a text
/// that pops or shrinks reuses its pictures, and small letters are rendered large, so that they can stand between
/// pixels.
int ChoosePixelSize(float _shown)
{
    // Letters shown at 24 want 38.4 and get 40; those shown at 40 want 58 and get 64. The two
    // rules nearly meet at 36, where the first would give 57.6.
    const float wanted = _shown < 36 ? _shown * 1.6f : std::max(_shown, 58.0f);
    for (const int size : {20, 25, 32, 40, 50, 64, 80, 100, 128, 160})
        if (static_cast<float>(size) >= wanted)
            return size;
    return 200;
}

Color Greyed(Color _color)
{
    // The weights add up to 1, so white has a light of 1 and comes out as 0.82, 0.78, 0.96: a grey
    // with a tint of blue. Alpha is kept.
    const float light = _color.r * 0.3f + _color.g * 0.59f + _color.b * 0.11f;
    return {light * 0.82f, light * 0.78f, light * 0.96f, _color.a};
}

} // namespace

void TextLayout::Build(std::string_view _text, bool _isRich, const TextStyle& _style, Vec2 _box)
{
    m_style = _style;
    m_letters.clear();
    // Break marks belong to the letters just cleared. They do not depend on the scale, so one
    // search serves every try below.
    m_hasBreaks = false;
    if (_isRich && _text.find('<') != std::string_view::npos) {
        for (const TextRun& run : ParseRichText(_text))
            AddLetters(run.text, run.color, run.size.value_or(_style.size));
    } else {
        AddLetters(_text, std::nullopt, _style.size);
    }

    float scale = 1;
    // Fit runs before the scale is compared, so lines and size are set even when no shrinking is
    // allowed, and the flag tells of the last try.
    while ((m_isOverflowing = !Fit(scale, _box)) && scale > _style.minShare) {
        float next = scale * SHRINK_STEP;
        // Past the common least size a single line goes straight to the size at which it fits, however long.
        if (next < TextStyle::DEFAULT_MIN_SHARE && !_style.wraps && _box.x > 0 && m_size.x > _box.x)
            next = std::min(next, scale * _box.x / m_size.x);
        scale = std::max(next, _style.minShare);
    }
}

void TextLayout::AddLetters(std::string_view _text, std::optional<Color> _color, float _size)
{
    const auto add = [&](std::string_view _cluster) {
        const Glyph& glyph = Fonts::GetGlyph(m_style.font, _cluster);
        // Kerning goes into the advance of the letter before, even when that one came from another
        // run.
        if (!m_letters.empty())
            m_letters.back().advance += Fonts::GetKerning(*m_letters.back().glyph, glyph) * _size;
        // The last byte is tested because the iterator keeps "\r\n" together as one cluster.
        m_letters.push_back({&glyph, _size, _color, glyph.advance * _size, _cluster.back() == '\n', false});
    };

    // In plain ASCII each byte is a letter, which spares the search for clusters.
    if (std::all_of(_text.begin(), _text.end(), [](char _byte) { return (_byte & 0x80) == 0; })) {
        for (size_t i = 0; i < _text.size(); ++i)
            add(_text.substr(i, 1));
        return;
    }
    size_t start = 0;
    for (const size_t end : FindBoundaries(_text, eBoundary::character)) {
        add(_text.substr(start, end - start));
        start = end;
    }
}

void TextLayout::FindBreaks()
{
    m_hasBreaks = true;
    // The runs are joined again, so a word whose colour changes halfway is still one word. Offsets
    // are counted in the glyphs' own text, the same that was searched.
    std::string plain;
    for (const Letter& letter : m_letters)
        plain += letter.glyph->text;
    const std::vector<size_t> breaks = FindBoundaries(plain, eBoundary::line);

    size_t offset = 0;
    for (size_t i = 1; i < m_letters.size(); ++i) {
        const Glyph& before = *m_letters[i - 1].glyph;
        offset += before.text.size();
        // In "ab cd" the letter c starts at byte 3, which is a boundary, so a line may begin
        // there. A Hangul syllable also needs a blank before it.
        m_letters[i].mayBreakBefore = std::binary_search(breaks.begin(), breaks.end(), offset) &&
                                      (before.isBlank || !IsHangul(*m_letters[i].glyph));
    }
}

bool TextLayout::Fit(float _scale, Vec2 _box)
{
    m_scale = _scale;
    // Advances are unscaled, so the limit is scaled up instead: a box 100 wide at scale 0.5 holds
    // 201 units, tolerance included.
    BreakLines(m_style.wraps && _box.x > 0 ? (_box.x + TOLERANCE) / _scale : INFINITY);

    m_size = {};
    // BreakLines leaves at least one line, even for an empty text, so front() below is valid. One
    // line of size 20 measures 25 but needs only 20 of the box's height.
    for (const Line& line : m_lines) {
        m_size.x = std::max(m_size.x, line.width * _scale);
        m_size.y += line.size * LINE_HEIGHT * _scale;
    }
    // The leading above the first line and below the last may stick out.
    const float inkHeight = m_size.y - m_lines.front().size * (LINE_HEIGHT - 1) * _scale;
    return (_box.x <= 0 || m_size.x <= _box.x + TOLERANCE) && (_box.y <= 0 || inkHeight <= _box.y + TOLERANCE);
}

void TextLayout::BreakLines(float _maxWidth)
{
    m_lines.clear();
    size_t begin = 0;
    float width = 0;
    for (size_t i = 0; i < m_letters.size(); ++i) {
        const Letter& letter = m_letters[i];
        width += letter.advance;
        if (letter.isNewline) {
            AddLine(std::exchange(begin, i + 1), i);
            // The newline belongs to neither line. One at the very end leaves an empty last line.
            width = 0;
        } else if (width > _maxWidth && i > begin && !letter.glyph->isBlank) {
            if (!m_hasBreaks)
                FindBreaks();
            // With letters 10 wide and a limit of 50, "one two" overflows at w, steps back to the
            // second t and makes a line of "one". Blanks never cause a break themselves, and a
            // letter wider than the limit stays alone on its line.
            size_t end = i;
            while (end > begin && !m_letters[end].mayBreakBefore)
                --end;
            // A word longer than the line is broken where the line ends.
            end = end == begin ? i : end;
            AddLine(std::exchange(begin, end), end);
            // The loop's increment leads to end, so the letters carried over are measured again on
            // the new line.
            i = end - 1;
            width = 0;
        }
    }
    AddLine(begin, m_letters.size());
}

void TextLayout::AddLine(size_t _begin, size_t _end)
{
    // Spaces at a break take no room; those at the very end do, or a caret would not move.
    while (_end > _begin && _end < m_letters.size() && m_letters[_end - 1].glyph->isBlank)
        --_end;
    // An empty line has no letter to give it a height, so it takes the style's size.
    Line line{_begin, _end, 0, _begin == _end ? m_style.size : 0};
    for (size_t i = _begin; i < _end; ++i) {
        line.width += m_letters[i].advance;
        line.size = std::max(line.size, m_letters[i].size);
    }
    m_lines.push_back(line);
}

bool TextLayout::HasMissingGlyph() const
{
    return std::any_of(m_letters.begin(), m_letters.end(),
                       [](const Letter& _letter) { return _letter.glyph->isMissing; });
}

std::string TextLayout::GetShownText() const
{
    std::string shown;
    for (const Line& line : m_lines) {
        for (size_t i = line.begin; i < line.end; ++i)
            shown += m_letters[i].glyph->text;
        // Compares addresses, as two lines may have equal contents.
        if (&line != &m_lines.back())
            shown += '\n';
    }
    return shown;
}

void TextLayout::Draw(DrawList& _list, const Matrix& _toScreen, const Rect& _rect, const Paint& _paint) const
{
    // Text may stick out of the rectangle, so the test for visibility allows for its whole size.
    if (m_letters.empty() || !_list.IsVisible(_toScreen, _rect.Grown(m_size)))
        return;
    // All outlines go first, or the outline of one letter would cover the face of its neighbour.
    if (m_style.outline)
        DrawPass(_list, _toScreen, _rect, _paint, true);
    DrawPass(_list, _toScreen, _rect, _paint, false);
}

Vec2 TextLayout::GetEnd(const Rect& _rect) const
{
    if (m_lines.empty())
        return _rect.min + _rect.Size() * m_style.align;
    const Vec2 line = Vec2{m_lines.back().width, m_lines.back().size * LINE_HEIGHT} * m_scale;
    return _rect.min + (_rect.Size() - Vec2{line.x, m_size.y}) * m_style.align + Vec2{line.x, line.y / 2};
}

void TextLayout::DrawPass(DrawList& _list, const Matrix& _toScreen, const Rect& _rect, const Paint& _paint,
                          bool _isOutline) const
{
    const auto toVertexColor = [&](Color _color) {
        const Color color = _paint.material == eMaterial::grey ? Greyed(_color) : _color;
        return DrawList::ToVertexColor(color * _paint.color, _paint.material);
    };
    const Pixel upper = toVertexColor(_isOutline ? *m_style.outline : m_style.color);
    const Pixel lower = !_isOutline && m_style.lowerColor ? toVertexColor(*m_style.lowerColor) : upper;
    const float magnification = _list.GetMagnification(_toScreen);
    const float capHeight = Fonts::GetCapHeight(m_style.font);

    // These hold for the current letter size and are worked out again only when it changes.
    float size = 0;
    int pixelSize = 0;
    float outlineWidth = 0;
    float top = _rect.min.y + m_size.y + (_rect.Height() - m_size.y) * m_style.align.y;
    for (const Line& line : m_lines) {
        // Each line is aligned by its own width, but the block as a whole by its height. The
        // baseline is set so that capitals stand in the middle of the line: at size 20 with a cap
        // height of 0.7 it lies 19.5 below the top, leaving 5.5 above and below.
        Vec2 pen{_rect.min.x + (_rect.Width() - line.width * m_scale) * m_style.align.x,
                 top - line.size * m_scale * (LINE_HEIGHT + capHeight) / 2};
        top -= line.size * m_scale * LINE_HEIGHT;

        for (const Letter& letter : std::span(m_letters).subspan(line.begin, line.end - line.begin)) {
            if (size != letter.size * m_scale) {
                size = letter.size * m_scale;
                pixelSize = ChoosePixelSize(size * magnification);
                // At size 24 the share is 0.11, and 40 pixels give 4.4, rounded to 4.5. At size 10
                // the minimum of 2 wins with a share of 0.2. Steps of half a pixel keep the number
                // of different pictures low.
                const float share = std::max(OUTLINE_SHARE, THINNEST_OUTLINE / size);
                outlineWidth = _isOutline ? std::round(share * static_cast<float>(pixelSize) * 2) / 2 : 0;
            }
            if (!letter.glyph->isBlank) {
                const Glyph::Picture& picture = Fonts::GetPicture(*letter.glyph, pixelSize, outlineWidth);
                const float unit = size / static_cast<float>(pixelSize);
                // A colour from a tag replaces both ends of the fade, but not the outline's
                // colour.
                const bool hasOwnColor = letter.color && !_isOutline;
                const Pixel own = hasOwnColor ? toVertexColor(*letter.color) : upper;
                _list.AddQuad(picture.region.page, picture.region.uv, _toScreen,
                              {pen + picture.rect.min * unit, pen + picture.rect.max * unit}, own,
                              hasOwnColor ? own : lower);
            }
            pen.x += letter.advance * m_scale;
        }
    }
}

} // namespace Kel
