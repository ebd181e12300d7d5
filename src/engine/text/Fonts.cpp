#include "engine/text/Fonts.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kel {

namespace {

/// Large enough that whole pixels measure finely.
constexpr int MEASURING_SIZE = 256;
constexpr int ASCII = 128;

/// The two eFont, the five eScript, then what is tried last.
constexpr std::array FACE_PATTERNS = {
    "League Spartan:style=ExtraBold", "Lato:style=Bold",           "Noto Sans CJK KR:style=Bold",
    "Noto Sans CJK JP:style=Bold",    "Noto Sans Thai:style=Bold", "Noto Sans CJK SC:style=Bold",
    "Noto Sans CJK TC:style=Bold",    "Noto Sans:style=Bold",      "Noto Sans Symbols2"};
constexpr int BODY_FACE = 1;
constexpr int FIRST_SCRIPT_FACE = 2;
constexpr int FIRST_SPARE_FACE = 7;

struct Face {
    TTF_Font* measuring = nullptr;
    TTF_Font* drawing = nullptr;
    int drawingSize = MEASURING_SIZE;
};

struct Library {
    std::array<Face, FACE_PATTERNS.size()> faces;
    std::array<eScript, 3> order{eScript::korean, eScript::japanese, eScript::thai};
    std::map<std::pair<int, std::string>, Glyph> glyphs;
    std::array<std::array<const Glyph*, ASCII>, 2> ascii{};
};

/// Never freed: layouts point into it, and may outlive anything else.
Library& GetLibrary()
{
    static Library* library = new Library;
    return *library;
}

/// The bytes of a font file, mapped once for as long as the program runs: the library reads a little of the file for
/// every glyph it draws, which through the file itself is a pair of system calls each time.
std::optional<std::string_view> MapFile(const std::string& _path)
{
    static std::map<std::string, std::string_view> mapped;
    if (const auto known = mapped.find(_path); known != mapped.end())
        return known->second;
    const int file = open(_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status {};
    void* bytes = fstat(file, &status) == 0 && status.st_size > 0
                      ? mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, file, 0)
                      : MAP_FAILED;
    close(file);
    if (bytes == MAP_FAILED)
        return std::nullopt;
    return mapped[_path] = {static_cast<const char*>(bytes), size_t(status.st_size)};
}

TTF_Font* Open(const char* _pattern)
{
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(_pattern)), &FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), &FcPatternDestroy);

    FcChar8* file = nullptr;
    int index = 0;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error(fmt::format("No font is installed that could stand for {}", _pattern));
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);

    if (!TTF_WasInit())
        TTF_Init();
    const std::string path = reinterpret_cast<const char*>(file);
    const std::optional<std::string_view> bytes = MapFile(path);
    TTF_Font* font = bytes ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1,
                                                 MEASURING_SIZE, index)
                           : TTF_OpenFontIndex(path.c_str(), MEASURING_SIZE, index);
    if (!font)
        throw std::runtime_error(fmt::format("The font {} cannot be opened: {}", _pattern, TTF_GetError()));
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    if (std::string_view(_pattern).find("Thai") != std::string_view::npos)
        TTF_SetFontScriptName(font, "Thai");
    return font;
}

TTF_Font* MeasuringFont(int _face)
{
    TTF_Font*& font = GetLibrary().faces[_face].measuring;
    return font ? font : font = Open(FACE_PATTERNS[_face]);
}

TTF_Font* DrawingFont(int _face, int _size)
{
    Face& face = GetLibrary().faces[_face];
    if (!face.drawing)
        face.drawing = Open(FACE_PATTERNS[_face]);
    if (std::exchange(face.drawingSize, _size) != _size)
        TTF_SetFontSize(face.drawing, _size);
    return face.drawing;
}

std::vector<char32_t> Decode(std::string_view _text)
{
    std::vector<char32_t> characters;
    const auto length = static_cast<int32_t>(_text.size());
    for (int32_t next = 0; next < length;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(_text.data(), next, length, character);
        characters.push_back(character);
    }
    return characters;
}

struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

Metrics Measure(TTF_Font* _font, char32_t _character)
{
    Metrics metrics;
    TTF_GlyphMetrics32(_font, _character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
}

/// The first face that has the character, or -1.
int ChooseFace(eFont _font, char32_t _character)
{
    std::vector<int> faces{static_cast<int>(_font), BODY_FACE};
    for (const eScript script : GetLibrary().order)
        faces.push_back(FIRST_SCRIPT_FACE + static_cast<int>(script));
    for (int face = FIRST_SPARE_FACE; face < std::ssize(FACE_PATTERNS); ++face)
        faces.push_back(face);

    for (const int face : faces)
        if (TTF_GlyphIsProvided32(MeasuringFont(face), _character))
            return face;
    return -1;
}

const Glyph& FindGlyph(eFont _font, std::string_view _cluster)
{
    const std::vector<char32_t> characters = Decode(_cluster);
    const char32_t base = characters.front();
    const bool isInvisible = u_iscntrl(base) || u_hasBinaryProperty(base, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    const int chosen = isInvisible ? BODY_FACE : ChooseFace(_font, base);

    const auto [entry, isNew] = GetLibrary().glyphs.try_emplace({chosen, std::string(_cluster)});
    Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    glyph.text = _cluster;
    glyph.face = chosen < 0 ? BODY_FACE : chosen;
    glyph.isMissing = chosen < 0;
    glyph.isBlank = isInvisible || u_isUWhiteSpace(base);
    for (const char32_t character : characters)
        if (!isInvisible && (character == base || TTF_GlyphIsProvided32(MeasuringFont(glyph.face), character)))
            glyph.advance += static_cast<float>(Measure(MeasuringFont(glyph.face), character).advance) / MEASURING_SIZE;
    return glyph;
}

/// The letters grown by a round brush, together with the same a little lower.
Bitmap Outline(const Bitmap& _letters, float _width, int _margin, int _drop)
{
    const int width = _letters.Width() + 2 * _margin;
    const int height = _letters.Height() + 2 * _margin + _drop;
    // Each glyph is outlined as it is first drawn, so this is part of opening a screen. Each row of the brush has a
    // middle run where any cover at all makes a solid touch, filled at once, and the places beside it that it reaches
    // partly.
    struct Touch {
        int dx;
        float reach;
    };
    struct BrushRow {
        int solidFrom = 0;
        int solidTo = -1;
        std::vector<Touch> partial;
    };
    std::vector<BrushRow> rows;
    for (int dy = -_margin; dy <= _margin + _drop; ++dy) {
        BrushRow& row = rows.emplace_back();
        const auto reachAt = [&](int _dx) {
            return _width - std::hypot(float(_dx), float(dy - std::clamp(dy, 0, _drop)));
        };
        for (int dx = -_margin; dx <= _margin; ++dx)
            if (reachAt(dx) >= 1 && (row.solidTo < row.solidFrom || row.solidTo + 1 == dx)) {
                row.solidFrom = row.solidTo < row.solidFrom ? dx : row.solidFrom;
                row.solidTo = dx;
            }
        for (int dx = -_margin; dx <= _margin; ++dx)
            if (const float reach = reachAt(dx); reach > -1 && (dx < row.solidFrom || dx > row.solidTo))
                row.partial.push_back({dx, reach});
    }

    std::vector<uint8_t> alphas(size_t(width) * height);
    for (int y = 0; y < _letters.Height(); ++y) {
        const Pixel* row = &_letters.At(0, y);
        for (int x = 0; x < _letters.Width(); ++x) {
            // A pixel that is partly covered reaches that much less far, which keeps the outline's edge smooth.
            const uint8_t own = row[x].a;
            const float cover = own / 255.0f;
            if (cover <= 0)
                continue;
            // A neighbour that covers at least as much reaches at least as far into every place on its side, the
            // shadow's included, so this pixel draws only towards the sides that have no such neighbour: inside a
            // stroke, only its own place.
            const auto isCovered = [&](int _x, int _y) {
                return _x >= 0 && _y >= 0 && _x < _letters.Width() && _y < _letters.Height() &&
                       _letters.At(_x, _y).a >= own;
            };
            const int left = isCovered(x - 1, y) ? 0 : -_margin;
            const int right = isCovered(x + 1, y) ? 0 : _margin;
            const int above = isCovered(x, y - 1) ? 0 : -_margin;
            const int below = isCovered(x, y + 1) ? 0 : _margin + _drop;
            for (int dy = above; dy <= below; ++dy) {
                const BrushRow& brushRow = rows[dy + _margin];
                uint8_t* const at = alphas.data() + size_t(y + dy + _margin) * width + x + _margin;
                if (const int from = std::max(left, brushRow.solidFrom), to = std::min(right, brushRow.solidTo);
                    from <= to)
                    std::fill(at + from, at + to + 1, uint8_t{255});
                for (const Touch& touch : brushRow.partial)
                    if (touch.dx >= left && touch.dx <= right) {
                        uint8_t& alpha = at[touch.dx];
                        alpha =
                            std::max(alpha, static_cast<uint8_t>(std::clamp(touch.reach + cover, 0.0f, 1.0f) * 255));
                    }
            }
        }
    }
    Bitmap grown(width, height);
    std::ranges::transform(alphas, grown.Pixels().begin(), [](uint8_t _alpha) {
        return Pixel{_alpha, _alpha, _alpha, _alpha};
    });
    return grown;
}

/// White letters on clear, cropped to what they cover, and their corner about the pen.
struct Letters {
    Bitmap pixels;
    int left = 0;
    int top = 0;
};

Letters DrawLetters(const Glyph& _glyph, int _pixelSize)
{
    TTF_Font* font = DrawingFont(_glyph.face, _pixelSize);
    auto [pixels, content] =
        Bitmap::FromSurfaceContent(TTF_RenderUTF8_Blended(font, _glyph.text.c_str(), {255, 255, 255, 255}))
            .value_or(std::pair{Bitmap(1, 1), Bitmap::Area{0, 0, 1, 1}});

    // The library moves the pen so that nothing sticks out to the left or above.
    const Metrics metrics = Measure(font, Decode(_glyph.text).front());
    return {std::move(pixels), content.x + std::min(0, metrics.left),
            std::max(TTF_FontAscent(font), metrics.top) - content.y};
}

/// The letters of a picture that the atlas holds, as they were drawn.
std::optional<Letters> ReadLetters(const Glyph::Picture& _picture)
{
    std::optional<Bitmap> pixels = Atlas::Read(_picture.region);
    if (!pixels)
        return std::nullopt;
    return Letters{std::move(*pixels), static_cast<int>(_picture.rect.min.x), static_cast<int>(_picture.rect.max.y)};
}

/// Whether the atlas holds the picture, once copied from its last pages or put in again from its cover if need be.
bool IsPacked(Glyph::Picture& _picture)
{
    if (Atlas::Holds(_picture.region))
        return true;
    if (const std::optional<AtlasRegion> recovered = Atlas::Recover(_picture.region)) {
        _picture.region = *recovered;
        return true;
    }
    if (_picture.cover.empty())
        return false;
    Bitmap pixels(static_cast<int>(_picture.rect.Size().x), static_cast<int>(_picture.rect.Size().y));
    std::ranges::transform(_picture.cover, pixels.Pixels().begin(), [](uint8_t _alpha) {
        return Pixel{_alpha, _alpha, _alpha, _alpha};
    });
    _picture.region = Atlas::Add(pixels);
    return true;
}

/// With letters for an outline, that outline around them.
void Render(Letters _letters, Glyph::Picture& _picture)
{
    if (_picture.outlineTenths > 0) {
        const float width = static_cast<float>(_picture.outlineTenths) / 10;
        const int margin = static_cast<int>(width) + 2;
        _letters.pixels = Outline(_letters.pixels, width, margin, static_cast<int>(std::lround(width * 0.7f)));
        _letters.left -= margin;
        _letters.top += margin;
    }
    const Bitmap& pixels = _letters.pixels;
    _picture.rect = {{float(_letters.left), float(_letters.top - pixels.Height())},
                     {float(_letters.left + pixels.Width()), float(_letters.top)}};
    _picture.region = Atlas::Add(pixels);
    // Letters and outlines are white on clear, so their cover is all of them.
    _picture.cover.resize(pixels.Pixels().size());
    std::ranges::transform(pixels.Pixels(), _picture.cover.begin(), [](const Pixel& _pixel) { return _pixel.a; });
}

} // namespace

bool Fonts::SetFallbackOrder(const std::array<eScript, 3>& _order)
{
    return std::exchange(GetLibrary().order, _order) != _order;
}

const Glyph& Fonts::GetGlyph(eFont _font, std::string_view _cluster)
{
    const auto first = static_cast<unsigned char>(_cluster.front());
    if (_cluster.size() > 1 || first >= ASCII)
        return FindGlyph(_font, _cluster);
    const Glyph*& known = GetLibrary().ascii[static_cast<int>(_font)][first];
    return known ? *known : *(known = &FindGlyph(_font, _cluster));
}

float Fonts::GetKerning(const Glyph& _left, const Glyph& _right)
{
    if (_left.face != _right.face || _left.isBlank || _right.isBlank || _right.text.size() != 1)
        return 0;
    if (_left.kerning.empty())
        _left.kerning.resize(ASCII, NAN);

    float& kerning = _left.kerning[_right.text.front() & (ASCII - 1)];
    if (std::isnan(kerning)) {
        // Between spaces, so that the measure is of advances and not of overhangs.
        const auto widthOf = [&](const std::string& _text) {
            int width = 0;
            TTF_SizeUTF8(MeasuringFont(_left.face), (" " + _text + " ").c_str(), &width, nullptr);
            return static_cast<float>(width) / MEASURING_SIZE;
        };
        kerning = widthOf(_left.text + _right.text) - widthOf(_left.text) - widthOf(_right.text) + widthOf("");
    }
    return kerning;
}

float Fonts::GetCapHeight(eFont _font)
{
    static std::array<float, 2> heights{};
    float& height = heights[static_cast<int>(_font)];
    if (height == 0)
        height = static_cast<float>(Measure(MeasuringFont(static_cast<int>(_font)), 'H').top) / MEASURING_SIZE;
    return height;
}

bool Fonts::OpenNext()
{
    // Measuring and drawing keep fonts of their own, as each sets its own size. Every character that the game's own
    // faces lack is looked for in the measuring fonts of all the others, but only a script that is shown needs its
    // drawing font: those of the scripts and of the spare faces are left until then, as each holds a few megabytes.
    static int next = 0;
    if (next >= std::ssize(FACE_PATTERNS) + FIRST_SCRIPT_FACE)
        return false;
    const int face = next < 2 * FIRST_SCRIPT_FACE ? next / 2 : next - FIRST_SCRIPT_FACE;
    const bool isDrawing = next < 2 * FIRST_SCRIPT_FACE && next % 2 == 1;
    ++next;
    try {
        if (isDrawing)
            DrawingFont(face, GetLibrary().faces[face].drawingSize);
        else
            MeasuringFont(face);
    } catch (const std::exception& _error) {
        // Text that needs this font will find the same, and say so.
        Log::Warning(_error.what());
    }
    return true;
}

const Glyph::Picture& Fonts::GetPicture(const Glyph& _glyph, int _pixelSize, float _outlineWidth)
{
    const int tenths = static_cast<int>(_outlineWidth * 10);
    const auto known = std::ranges::find_if(_glyph.pictures, [&](const Glyph::Picture& _known) {
        return _known.pixelSize == _pixelSize && _known.outlineTenths == tenths;
    });
    const size_t index = known - _glyph.pictures.begin();
    if (known == _glyph.pictures.end())
        _glyph.pictures.push_back({_pixelSize, tenths});
    if (IsPacked(_glyph.pictures[index]))
        return _glyph.pictures[index];

    // An outline is drawn beneath the letters, so the letters are wanted as well: drawn once, they serve both.
    std::optional<Letters> letters;
    if (tenths > 0)
        letters = ReadLetters(GetPicture(_glyph, _pixelSize, 0));
    Glyph::Picture& picture = _glyph.pictures[index];
    Render(letters ? std::move(*letters) : DrawLetters(_glyph, _pixelSize), picture);
    return picture;
}

} // namespace Kel
