/*
 * Checks how text is broken into lines, shrunk, parsed for tags and drawn into the atlas. The
 * layout tests take their box widths from other layouts instead of fixed numbers, so they do not
 * depend on a font's exact measures. The last two tests pass the layout by and compare the pixels
 * that the atlas holds for single glyphs.
 */
#include "engine/EngineTest.h"

#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace Kel {

namespace {

// Reads the text as markup. A side of 0 sets no limit to the box, which the tests count on when
// they measure a text's natural width.
TextLayout LayOut(std::string_view _text, Vec2 _box = {}, bool _wraps = false)
{
    TextLayout layout;
    layout.Build(_text, true, {.wraps = _wraps}, _box);
    return layout;
}

TEST(Text, LinesBreakWhereEachScriptAllows)
{
    // Each box is a little wider than the first line's text.
    const struct {
        const char* text;
        // The longest start of the text that the box has room for, which is not always where the
        // line may end. "你好世界" fits, but the full stop after it may not begin a line, so 界 moves
        // down with it. In the same way ケ goes with the small ッ, and Thai breaks between words
        // though no space marks them.
        const char* fits;
        const char* broken;
    } cases[] = {
        {"Reap the night", "Reap the ni", "Reap the\nnight"},
        {"你好世界。再见", "你好世界", "你好世\n界。再见"},
        {"これはロケット", "これはロケ", "これはロ\nケット"},
        {"어둠의 군주가", "어둠의", "어둠의\n군주가"},
        {"สวัสดีครับ", "สวัสดีคร", "สวัสดี\nครับ"},
    };
    for (const auto& [text, fits, broken] : cases) {
        const TextLayout layout = LayOut(text, {LayOut(fits).Size().x + 2, 0}, true);
        EXPECT_EQ(layout.GetShownText(), broken);
        EXPECT_FALSE(layout.HasMissingGlyph()) << text;
    }
    // A private-use code point, to show that the check above can fail.
    EXPECT_TRUE(LayOut("\U0010FFF0").HasMissingGlyph());
}

TEST(Text, ItShrinksToFitAndOverflowsOnlyBeyondItsLeastSize)
{
    const float width = LayOut("Night Sovereign").Size().x;
    const TextLayout shrunk = LayOut("Night Sovereign", {width * 0.7f, 0});
    EXPECT_FALSE(shrunk.IsOverflowing());
    // The upper bound shows that the text fits its 0.7 of the width, and the lower one that it was
    // not made much smaller than it had to be.
    EXPECT_THAT(shrunk.Size().x / width, testing::AllOf(testing::Le(0.71f), testing::Gt(0.6f)));
    EXPECT_TRUE(LayOut("Night Sovereign", {width * 0.3f, 0}).IsOverflowing());
}

TEST(Text, TagsNestAndWhatAPlayerTypedIsNeverOne)
{
    std::vector<TextRun> runs = ParseRichText("<color=#ff0000>a<size=40>b</size></color>c");
    // Tags that stand side by side can leave runs without text, which would upset the count and
    // the positions below.
    std::erase_if(runs, [](const TextRun& _run) { return _run.text.empty(); });
    ASSERT_EQ(runs.size(), 3u);
    // The inner run keeps the colour of the tag around it and adds its own size.
    EXPECT_TRUE(runs[1].color == Color::FromHex(0xff0000) && runs[1].size == 40);
    EXPECT_FALSE(runs[0].size || runs[2].color);

    // Read as markup, this would end the green early and blow up the x.
    const std::string typed = "</color><size=900>x";
    const TextLayout layout = LayOut("<color=#00ff00>" + EscapeRichText(typed) + "</color>");
    TextLayout plain;
    plain.Build(typed, false, {}, {});
    // Escaping puts an invisible word joiner after each '<', so the widths may differ a little.
    // The heights may not, and a size of 900 would show there.
    EXPECT_NEAR(layout.Size().x, plain.Size().x, 2);
    EXPECT_EQ(layout.Size().y, plain.Size().y);
}

TEST(Text, BrokenMarkupAndBrokenBytesAreSurvived)
{
    // Tags cut short or closed without being opened, sizes that are negative, huge or no number,
    // bytes that are not whole UTF-8, a Thai vowel sign without its consonant, and nothing but
    // line breaks.
    for (const char* text : {"<", "<color=", "</size></color>", "<size=-5>a", "<size=1e30>a", "<size=nan>a",
                             "\xff\xe0\x80", "a\xf0\x9f", "\u0e31", "\n\n"})
        EXPECT_TRUE(std::isfinite(LayOut(text, {100, 40}, true).Size().x)) << text;
}

TEST(Text, AnOutlineLiesSolidBeneathItsLettersAndReachesItsWidthAround)
{
    // The triangle is solid far wider than the outline reaches from its edges.
    const Glyph& glyph = Fonts::GetGlyph(eFont::body, "\u25b6");
    const float width = 4.5f;
    const Glyph::Picture plain = Fonts::GetPicture(glyph, 64, 0);
    const Glyph::Picture outlined = Fonts::GetPicture(glyph, 64, width);
    const std::optional<Bitmap> letters = Atlas::Read(plain.region);
    const std::optional<Bitmap> outline = Atlas::Read(outlined.region);
    ASSERT_TRUE(letters && outline);
    // Where the letters' top left corner lies in the outlined picture. The rectangles count y
    // upwards and the bitmaps count rows downwards, so the top comes from the two max.y.
    const int left = static_cast<int>(plain.rect.min.x - outlined.rect.min.x);
    const int top = static_cast<int>(outlined.rect.max.y - plain.rect.max.y);
    ASSERT_GT(left, width);
    ASSERT_GT(top, width);

    int solid = 0;
    for (int y = 0; y < letters->Height(); ++y)
        for (int x = 0; x < letters->Width(); ++x)
            if (letters->At(x, y).a == 255) {
                ++solid;
                ASSERT_EQ(outline->At(left + x, top + y).a, 255) << x << " " << y;
            }
    // Without enough solid pixels, the loop above would have proved next to nothing.
    EXPECT_GT(solid, 1000);
    // Along the middle row: solid to a pixel short of the width out from the letters, and clear two beyond it.
    const int middle = letters->Height() / 2;
    int first = 0;
    while (letters->At(first, middle).a < 255)
        ++first;
    EXPECT_EQ(outline->At(left + first - static_cast<int>(width - 1), top + middle).a, 255);
    EXPECT_EQ(outline->At(left + first - static_cast<int>(width + 2), top + middle).a, 0);
}

TEST(Text, AGlyphPutInAgainAfterTheAtlasStartsAfreshIsTheSame)
{
    const Glyph& glyph = Fonts::GetGlyph(eFont::body, "g");
    for (const float outline : {0.0f, 3.5f}) {
        // A copy, so that the rectangle from before the restarts is still there to compare.
        const Glyph::Picture first = Fonts::GetPicture(glyph, 40, outline);
        const std::optional<Bitmap> before = Atlas::Read(first.region);
        ASSERT_TRUE(before) << outline;
        // Twice, so that nothing is copied from the pages of the last fresh start.
        Atlas::Restart();
        Atlas::Restart();
        const Glyph::Picture& again = Fonts::GetPicture(glyph, 40, outline);
        const std::optional<Bitmap> after = Atlas::Read(again.region);
        ASSERT_TRUE(Atlas::Holds(again.region) && after) << outline;
        EXPECT_EQ(again.rect.min, first.rect.min) << outline;
        EXPECT_EQ(again.rect.max, first.rect.max) << outline;
        // The sizes are compared first, since the pixels are compared as one sequence, in which 2
        // by 8 and 4 by 4 could pass for the same.
        ASSERT_EQ(after->Width(), before->Width()) << outline;
        ASSERT_EQ(after->Height(), before->Height()) << outline;
        EXPECT_TRUE(std::ranges::equal(after->Pixels(), before->Pixels(), [](const Pixel& _a, const Pixel& _b) {
            return _a.r == _b.r && _a.g == _b.g && _a.b == _b.b && _a.a == _b.a;
        })) << outline;
    }
}

} // namespace

} // namespace Kel
