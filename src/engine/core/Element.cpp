/*
 * Turns XML text into a tree of Element values and reads typed values out of their attributes.
 * Load fetches the text and hands it to Parse, where pugixml checks it and Convert copies the
 * result, so the tree outlives the pugixml document. The typed getters all end up in Find, which
 * marks the attribute as read. CheckAllRead relies on those marks and therefore belongs after the
 * getters. Wrong values end in Fail, which throws with the file and line stored in the element.
 */
#include "engine/core/Element.h"

#include "engine/core/Content.h"
#include "engine/core/Theme.h"

#include <charconv>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace Kel {

namespace {

/// Turns offsets into line numbers; they have to be asked for in rising order.
class LineCounter {
public:
    explicit LineCounter(std::string_view _text) : m_text(_text) {}

    int LineAt(size_t _offset)
    {
        for (; m_offset < std::min(_offset, m_text.size()); ++m_offset)
            m_line += m_text[m_offset] == '\n';
        return m_line;
    }

private:
    std::string_view m_text;
    size_t m_offset = 0;
    int m_line = 1;
};

Element Convert(pugi::xml_node _node, std::string_view _file, LineCounter& _lines)
{
    // The line is asked for before the children are converted: a parent starts ahead of them, and
    // the counter cannot go back.
    Element element{.tag = _node.name(), .file = std::string(_file), .line = _lines.LineAt(_node.offset_debug())};
    for (pugi::xml_attribute attribute : _node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    for (pugi::xml_node child : _node.children()) {
        // Character data on both sides of a child is joined: "a<b/>c" gives the text "ac" and one
        // child.
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, _file, _lines));
        else
            element.text += child.value();
    }
    return element;
}

} // namespace

Element Element::Load(std::string_view _contentPath)
{
    const std::optional<std::string> xml = Content::Read(_contentPath);
    if (!xml)
        throw std::runtime_error(fmt::format("The content has no file {}", _contentPath));
    return Parse(*xml, _contentPath);
}

Element Element::Parse(std::string_view _xml, std::string_view _fileName)
{
    pugi::xml_document document;
    LineCounter lines(_xml);
    const pugi::xml_parse_result result = document.load_buffer(_xml.data(), _xml.size());
    // The counter is still at the start of the text here, so it can serve the offset of the error.
    if (!result)
        throw std::runtime_error(
            fmt::format("{}:{}: {}", _fileName, lines.LineAt(result.offset), result.description()));
    return Convert(document.document_element(), _fileName, lines);
}

// Marks the attribute as read even if the caller only tests for it, so Has counts as a read too.
// The pointer leads into the attributes vector and does not survive Set or Remove.
const std::string* Element::Find(std::string_view _name) const
{
    for (const Attribute& attribute : attributes) {
        if (attribute.name == _name) {
            attribute.wasRead = true;
            return &attribute.value;
        }
    }
    return nullptr;
}

const std::string& Element::Require(std::string_view _name) const
{
    const std::string* value = Find(_name);
    if (!value)
        Fail(fmt::format("expected the attribute {}", _name));
    return *value;
}

std::string Element::GetString(std::string_view _name, std::string_view _default) const
{
    const std::string* value = Find(_name);
    return value ? *value : std::string(_default);
}

bool Element::GetBool(std::string_view _name, bool _default) const
{
    // The position among the choices is the value: "false" is 0 and "true" is 1, and the default
    // converts the same way. Other spellings such as "yes" fail.
    return GetChoice(_name, {"false", "true"}, _default) != 0;
}

int Element::GetInt(std::string_view _name, int _default) const
{
    const std::string* text = Find(_name);
    if (!text)
        return _default;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole value has to be used up. "12px" stops at the p and fails, as do an empty value and
    // a number too large for int.
    if (error != std::errc{} || end != text->data() + text->size())
        Fail(fmt::format("expected a whole number for {}, not \"{}\"", _name, *text));
    return value;
}

float Element::GetFloat(std::string_view _name, float _default) const
{
    const std::string* value = Find(_name);
    return value ? ToFloat(*value) : _default;
}

Vec2 Element::GetVec2(std::string_view _name, Vec2 _default) const
{
    const std::vector<float> numbers = GetFloats(_name);
    if (numbers.size() > 2)
        Fail(fmt::format("expected one or two numbers for {}", _name));
    // With one number front and back are the same element, so "4" gives {4, 4} and "4 7" gives {4,
    // 7}. An attribute without any words gives the default, like a missing one.
    return numbers.empty() ? _default : Vec2{numbers.front(), numbers.back()};
}

Color Element::GetColor(std::string_view _name, Color _default) const
{
    const std::string* value = Find(_name);
    return value ? ToColor(*value) : _default;
}

std::vector<std::string> Element::GetWords(std::string_view _name) const
{
    const std::string* value = Find(_name);
    return value ? SplitWords(*value) : std::vector<std::string>{};
}

std::vector<float> Element::GetFloats(std::string_view _name) const
{
    std::vector<float> numbers;
    for (const std::string& word : GetWords(_name))
        numbers.push_back(ToFloat(word));
    return numbers;
}

int Element::GetChoice(std::string_view _name, std::initializer_list<std::string_view> _choices, int _default) const
{
    const std::string* value = Find(_name);
    if (!value)
        return _default;
    const auto choice = std::find(_choices.begin(), _choices.end(), *value);
    // The match is exact, including case. The default is returned unchecked, so it may lie outside
    // the choices to tell a missing attribute apart.
    if (choice == _choices.end())
        Fail(fmt::format("expected {} for {}, not \"{}\"", fmt::join(_choices, " or "), _name, *value));
    return static_cast<int>(choice - _choices.begin());
}

float Element::ToFloat(std::string_view _word) const
{
    float value = 0;
    const auto [end, error] = std::from_chars(_word.data(), _word.data() + _word.size(), value);
    // A number is tried first, so a size in the theme whose name reads as a number is never looked
    // up.
    if (error == std::errc{} && end == _word.data() + _word.size())
        return value;
    if (const std::optional<float> size = Theme::FindSize(_word))
        return *size;
    Fail(fmt::format("expected a number or a size of the theme, not \"{}\"", _word));
}

Color Element::ToColor(std::string_view _word) const
{
    // The # alone decides: a malformed #rrggbb fails and is not tried as a name in the theme.
    if (const std::optional<Color> color = _word.starts_with('#') ? Color::Parse(_word) : Theme::FindColor(_word))
        return *color;
    Fail(fmt::format("expected #rrggbb, #rrggbbaa or a colour of the theme, not \"{}\"", _word));
}

void Element::Set(std::string_view _name, std::string_view _value)
{
    // Both views are copied before Remove, since they may point into the very attribute that is
    // replaced. The new one goes to the end and counts as unread.
    Attribute attribute{std::string(_name), std::string(_value)};
    Remove(attribute.name);
    attributes.push_back(std::move(attribute));
}

void Element::Remove(std::string_view _name)
{
    std::erase_if(attributes, [&](const Attribute& _attribute) { return _attribute.name == _name; });
}

void Element::CheckAllRead() const
{
    for (const Attribute& attribute : attributes)
        if (!attribute.wasRead)
            Fail(fmt::format("nothing here takes the attribute {}", attribute.name));
}

void Element::Fail(std::string_view _problem) const
{
    throw std::runtime_error(fmt::format("{}:{}: <{}>: {}", file, line, tag, _problem));
}

std::vector<std::string> SplitWords(std::string_view _text)
{
    constexpr std::string_view SPACES = " \t\r\n";
    std::vector<std::string> words;
    for (size_t start = _text.find_first_not_of(SPACES); start != std::string_view::npos;) {
        // For the last word end is npos; substr then stops at the end of the text, and the next
        // search starts past it and ends the loop.
        const size_t end = _text.find_first_of(SPACES, start);
        words.emplace_back(_text.substr(start, end - start));
        start = _text.find_first_not_of(SPACES, end);
    }
    return words;
}

} // namespace Kel
