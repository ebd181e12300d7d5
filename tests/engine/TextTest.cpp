#include "engine/EngineTest.h"

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace Kel {

namespace {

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
    EXPECT_TRUE(LayOut("\U0010FFF0").HasMissingGlyph());
}

TEST(Text, ItShrinksToFitAndOverflowsOnlyBeyondItsLeastSize)
{
    const float width = LayOut("Night Sovereign").Size().x;
    const TextLayout shrunk = LayOut("Night Sovereign", {width * 0.7f, 0});
    EXPECT_FALSE(shrunk.IsOverflowing());
    EXPECT_THAT(shrunk.Size().x / width, testing::AllOf(testing::Le(0.71f), testing::Gt(0.6f)));
    EXPECT_TRUE(LayOut("Night Sovereign", {width * 0.3f, 0}).IsOverflowing());
}

TEST(Text, TagsNestAndWhatAPlayerTypedIsNeverOne)
{
    std::vector<TextRun> runs = ParseRichText("<color=#ff0000>a<size=40>b</size></color>c");
    std::erase_if(runs, [](const TextRun& _run) { return _run.text.empty(); });
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[1].color == Color::FromHex(0xff0000) && runs[1].size == 40);
    EXPECT_FALSE(runs[0].size || runs[2].color);

    const std::string typed = "</color><size=900>x";
    const TextLayout layout = LayOut("<color=#00ff00>" + EscapeRichText(typed) + "</color>");
    TextLayout plain;
    plain.Build(typed, false, {}, {});
    EXPECT_NEAR(layout.Size().x, plain.Size().x, 2);
    EXPECT_EQ(layout.Size().y, plain.Size().y);
}

TEST(Text, BrokenMarkupAndBrokenBytesAreSurvived)
{
    for (const char* text : {"<", "<color=", "</size></color>", "<size=-5>a", "<size=1e30>a", "<size=nan>a",
                             "\xff\xe0\x80", "a\xf0\x9f", "\u0e31", "\n\n"})
        EXPECT_TRUE(std::isfinite(LayOut(text, {100, 40}, true).Size().x)) << text;
}

} // namespace

} // namespace Kel
