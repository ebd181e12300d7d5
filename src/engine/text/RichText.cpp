/*
 * Turns marked-up text into runs by keeping one stack of open colours and one of open sizes, the
 * top of each being what applies. ParseRichText cuts the text at the tags that OpenTags accepts
 * and leaves the rest in place. The runs are views into the text passed in, which must outlive
 * them.
 */
#include "engine/text/RichText.h"

#include "engine/core/Theme.h"

#include <charconv>

namespace Kel {

namespace {

constexpr float LARGEST_SIZE = 200;
constexpr std::string_view WORD_JOINER = "\u2060";

struct OpenTags {
    std::vector<Color> colors;
    std::vector<float> sizes;

    /// False for anything that is not a well-formed tag.
    bool Apply(std::string_view _tag)
    {
        // Each kind has its own stack, so tags of different kinds may overlap without being
        // nested.
        if (_tag == "/color")
            return Close(colors);
        if (_tag == "/size")
            return Close(sizes);

        const std::string_view value = _tag.substr(_tag.find('=') + 1);
        if (_tag.starts_with("color=")) {
            const std::optional<Color> color = value.starts_with('#') ? Color::Parse(value) : Theme::FindColor(value);
            if (color)
                colors.push_back(*color);
            return color.has_value();
        }

        // The number must fill the whole value: "24" is taken, while "24px", an empty value and
        // 0.5 leave the tag as text. A size of 500 becomes 200.
        float size = 0;
        const char* end = value.data() + value.size();
        if (!_tag.starts_with("size=") || std::from_chars(value.data(), end, size).ptr != end || !(size >= 1))
            return false;
        sizes.push_back(std::min(size, LARGEST_SIZE));
        return true;
    }

    template <class T>
    static bool Close(std::vector<T>& _open)
    {
        // A closing tag with nothing to close is still a tag and vanishes from the text.
        if (!_open.empty())
            _open.pop_back();
        return true;
    }

    TextRun MakeRun(std::string_view _text) const
    {
        return {_text, colors.empty() ? std::nullopt : std::optional(colors.back()),
                sizes.empty() ? std::nullopt : std::optional(sizes.back())};
    }
};

} // namespace

std::vector<TextRun> ParseRichText(std::string_view _text)
{
    std::vector<TextRun> runs;
    OpenTags open;
    size_t start = 0;
    for (size_t tag = _text.find('<'); tag != std::string_view::npos; tag = _text.find('<', tag + 1)) {
        const size_t end = _text.find_first_of("<>", tag + 1);
        if (end == std::string_view::npos || _text[end] != '>')
            continue;
        // Made before Apply, which changes the colour and size that the text ahead of the tag must
        // keep.
        const TextRun before = open.MakeRun(_text.substr(start, tag - start));
        if (open.Apply(_text.substr(tag + 1, end - tag - 1))) {
            runs.push_back(before);
            start = end + 1;
        }
    }
    runs.push_back(open.MakeRun(_text.substr(start)));
    return runs;
}

std::string EscapeRichText(std::string_view _text)
{
    std::string escaped;
    for (const char byte : _text) {
        escaped += byte;
        // "<size=24>" then reads as a tag that starts with the joiner, which Apply refuses.
        if (byte == '<')
            escaped += WORD_JOINER;
    }
    return escaped;
}

} // namespace Kel
