#pragma once

#include "engine/draw/Atlas.h"
#include "engine/text/TextStyle.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Kel {

/// The scripts whose fonts fill the gaps of the two Latin ones.
enum class eScript : uint8_t { korean, japanese, thai, simplified_chinese, traditional_chinese };

/// One character as a reader sees it, with its marks, in the font that has it. Measures are shares of the font size.
struct Glyph {
    /// A picture of the glyph, and its rectangle about the pen in pixels of that picture.
    struct Picture {
        int pixelSize = 0;
        int outlineTenths = 0;
        AtlasRegion region;
        Rect rect;
        /// Row by row: the letters, and an outline above all, take far longer to draw than to put in the atlas again
        /// after a fresh start.
        std::vector<uint8_t> cover;
    };

    std::string text;
    int face = 0;
    float advance = 0;
    bool isMissing = false;
    bool isBlank = false;
    mutable std::vector<Picture> pictures;
    /// By the following ASCII character; not a number until it was measured.
    mutable std::vector<float> kerning;
};

/// The game's fonts, found through fontconfig and opened on first use. Works without a window.
class Fonts {
public:
    /// Han characters take the forms of the first script that has them. False when nothing changed.
    static bool SetFallbackOrder(const std::array<eScript, 3>& _order);

    /// Glyphs live as long as the program.
    static const Glyph& GetGlyph(eFont _font, std::string_view _cluster);
    static float GetKerning(const Glyph& _left, const Glyph& _right);
    /// The height of the capitals, by which lines are centred.
    static float GetCapHeight(eFont _font);

    /// Opens the next of the fonts that are otherwise opened as text first needs them: a large one takes a couple of
    /// milliseconds, and the first character that the game's own faces lack would open every other face to look for it
    /// in the frame that shows it. For a loading screen, a font a frame. False when those opened ahead are all open.
    static bool OpenNext();

    /// White letters, or with an outline width (in pixels) their outline and its shadow.
    static const Glyph::Picture& GetPicture(const Glyph& _glyph, int _pixelSize, float _outlineWidth);
};

} // namespace Kel
