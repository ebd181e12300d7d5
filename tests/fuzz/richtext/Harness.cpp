#include "fuzz/Harness.h"

#include "engine/records/Strings.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

// The first byte shapes the box, and the rest is the text: once as the game's own markup, and once as a player typed
// it, which must come out as plain letters whatever it holds.

using namespace Kel;
using Harness::Require;

namespace {

constexpr std::string_view WORD_JOINER = "\u2060";

void CheckRuns(std::string_view _text, const std::vector<TextRun>& _runs)
{
    const char* read = _text.data();
    for (const TextRun& run : _runs) {
        Require(run.text.data() >= read && run.text.data() + run.text.size() <= _text.data() + _text.size(),
                "each run is a later piece of the text");
        read = run.text.data() + run.text.size();
        Require(!run.size || (*run.size >= 1 && *run.size <= 200), "a size stays within its bounds");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    if (_size == 0)
        return 0;
    const uint8_t shape = _data[0];
    const std::string_view text = Harness::AsText(_data + 1, _size - 1);

    CheckRuns(text, ParseRichText(text));

    const std::string typed = EscapeRichText(text);
    const std::vector<TextRun> runs = ParseRichText(typed);
    Require(runs.size() == 1 && runs[0].text == typed && !runs[0].color && !runs[0].size, "a typed text holds no tag");
    Require(ReplaceAll(typed, "<" + std::string(WORD_JOINER), "<") == text, "a typed text keeps its letters");

    const Vec2 box{static_cast<float>(shape % 8 * 90), static_cast<float>(shape / 8 % 8 * 40)};
    const TextStyle style{.size = static_cast<float>(12 + shape / 64 * 10), .wraps = (shape & 1) != 0};
    for (const std::string_view shown : {text, std::string_view(typed)}) {
        TextLayout layout;
        layout.Build(shown, true, style, box);
        Require(layout.CountLines() >= 1, "a text has a line");
    }
    return 0;
}
