/*
 * Rewrites a layout's element tree until only node tags and data remain. ExpandInto handles one
 * element at a time: it repeats it, tests its conditions, applies its styles, and replaces a piece
 * or include by its body, which goes through the same steps again. Results are appended to the
 * list of siblings, so one element can become none, one or several. Sources are cached and worked
 * on only as copies, since many uses share them.
 */
#include "engine/scene/LayoutExpansion.h"

#include "engine/core/Content.h"
#include "engine/core/Theme.h"
#include "engine/records/Strings.h"

#include <fmt/core.h>

namespace Kel {

namespace {

constexpr int MAX_DEPTH = 64;

using Values = std::map<std::string, std::string, std::less<>>;

// Replaces each "$name" by its value, taking the longest run of name characters: "$i0" is i0, not
// i followed by 0. An unknown name stays as written, so "$i" in the body of a piece without such a
// parameter survives until a repeat fills it in. Inserted values are not searched again.
std::string Substitute(std::string_view _text, const Values& _values)
{
    constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789_";
    std::string result;
    for (size_t dollar = 0; (dollar = _text.find('$')) != std::string_view::npos;) {
        const size_t end = std::min(_text.find_first_not_of(NAME_CHARACTERS, dollar + 1), _text.size());
        const auto value = _values.find(_text.substr(dollar + 1, end - dollar - 1));
        result += _text.substr(0, dollar);
        result += value != _values.end() ? value->second : _text.substr(dollar, end - dollar);
        _text.remove_prefix(end);
    }
    return result += _text;
}

/// Fills in "$name" throughout. An attribute that comes out empty is dropped, but for the conditions.
void Substitute(Element& _element, const Values& _values)
{
    std::erase_if(_element.attributes, [&](Element::Attribute& _attribute) {
        if (_attribute.value.find('$') == std::string::npos)
            return false;
        _attribute.value = Substitute(_attribute.value, _values);
        // An empty "if" has to stay, because it means no, while a missing one means yes.
        return _attribute.value.empty() && _attribute.name != "if" && _attribute.name != "unless";
    });
    _element.text = Substitute(_element.text, _values);
    for (Element& child : _element.children)
        Substitute(child, _values);
}

std::optional<std::string> Take(Element& _element, std::string_view _name)
{
    const std::string* found = _element.Find(_name);
    // Copied before the removal, as the pointer leads into the element.
    const std::optional<std::string> value = found ? std::optional(*found) : std::nullopt;
    _element.Remove(_name);
    return value;
}

bool PassesConditions(Element& _element)
{
    const auto isSet = [](const std::string& _value) { return !_value.empty() && _value != "false"; };
    const bool isWanted = isSet(Take(_element, "if").value_or("true"));
    // "unless" is taken first, so that both attributes are removed whatever the outcome. Only an
    // empty value or "false" counts as unset; "0" counts as set.
    return !isSet(Take(_element, "unless").value_or("")) && isWanted;
}

/// "size" is short for "w" and "h"; spelling it out lets one of them override it.
void SplitSize(Element& _element)
{
    const std::vector<std::string> words = SplitWords(Take(_element, "size").value_or(""));
    if (words.size() > 2)
        _element.Fail("expected a width and a height for size");
    // One word serves for both: "40" gives w 40 and h 40, "40 20" gives w 40 and h 20.
    if (!words.empty() && !_element.Has("w"))
        _element.Set("w", words.front());
    if (!words.empty() && !_element.Has("h"))
        _element.Set("h", words.back());
}

/// Adds the attributes of the element's styles that it does not set itself; a later style wins over an earlier one.
void ApplyStyles(Element& _element)
{
    SplitSize(_element);
    const std::vector<std::string> names = SplitWords(Take(_element, "style").value_or(""));
    // Going backwards and setting only what is missing lets the later style win: with "A B", B
    // fills in first and A adds the rest.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const Element* found = Theme::FindStyle(*name);
        if (!found)
            _element.Fail(fmt::format("expected a style of the theme, not {}", *name));
        Element style = *found;
        ApplyStyles(style);
        for (const Element::Attribute& attribute : style.attributes)
            if (!_element.Has(attribute.name))
                _element.Set(attribute.name, attribute.value);
    }
}

// The root stays unmarked, because it stands for the use itself. A use that lies inside another
// piece already carries the mark, and ReplaceUse copies it to the root along with the other
// attributes.
void MarkDetails(Element& _element)
{
    for (Element& child : _element.children) {
        if (KindOfTag(child.tag) == eTagKind::data)
            continue;
        child.Set(PIECE_DETAIL_MARK, "true");
        MarkDetails(child);
    }
}

// Fills the first slot, depth first, and removes its tag even if there is no content. It returns
// at once, since the insertion invalidates the iterators.
bool FillSlot(Element& _element, const std::vector<Element>& _content)
{
    std::vector<Element>& children = _element.children;
    for (auto child = children.begin(); child != children.end(); ++child) {
        if (child->tag == "slot") {
            children.insert(children.erase(child), _content.begin(), _content.end());
            return true;
        }
        if (FillSlot(*child, _content))
            return true;
    }
    return false;
}

/// The body of a piece, with each parameter taken from the attributes of its use or else from its default.
Element BindParameters(const Element& _source, Element& _use)
{
    if (_source.tag != "piece")
        return _source;
    if (_source.children.size() != 1)
        _source.Fail("expected exactly one element inside");

    Values values;
    for (const Element::Attribute& parameter : _source.attributes)
        values[ReplaceAll(parameter.name, "-", "_")] = Take(_use, parameter.name).value_or(parameter.value);
    Element body = _source.children.front();
    Substitute(body, values);
    return body;
}

/// What stands in the place of a piece's tag or an <include>.
Element ReplaceUse(Element _use)
{
    const bool isInclude = _use.tag == "include";
    const std::string path = isInclude ? _use.Require("layout") : std::string(PIECE_FOLDER) + _use.tag;
    // Checked here so that the error points at the use.
    if (!Content::Exists(fmt::format("layouts/{}.xml", path)))
        _use.Fail(fmt::format("expected a known tag, or the file layouts/{}.xml", path));
    _use.Remove("layout");

    Element body = BindParameters(LoadLayoutSource(path), _use);
    SplitSize(body);
    // Runs before the slot is filled, so the content that the use brings along is not marked as a
    // detail of this piece.
    MarkDetails(body);
    if (isInclude && !body.Has("name"))
        body.Set("name", path.substr(path.rfind('/') + 1));

    // Data belongs to the root's components, wherever the other children go.
    std::vector<Element> content;
    for (Element& child : _use.children)
        (KindOfTag(child.tag) == eTagKind::data ? body.children : content).push_back(std::move(child));
    if (!FillSlot(body, content))
        body.children.insert(body.children.end(), content.begin(), content.end());

    // The use overrides the root's own attributes, except that classes add up: "A" in the body and
    // "B" on the use give "A B".
    for (const auto& [name, value, wasRead] : _use.attributes)
        body.Set(name, name == "class" ? body.GetString(name) + " " + value : value);
    body.file = _use.file;
    body.line = _use.line;
    return body;
}

void ExpandInto(std::vector<Element>& _siblings, Element _element, int _depth)
{
    // The depth grows with nested children as well as with repeats and uses.
    if (_depth > MAX_DEPTH)
        _element.Fail("a piece or layout includes itself");

    if (_element.Has("repeat") && KindOfTag(_element.tag) != eTagKind::data) {
        const int count = _element.GetInt("repeat");
        // Without this each copy would repeat itself again. A count of 3 gives i from 1 to 3 and
        // i0 from 0 to 2; zero or less leaves nothing. Copies are filled in throughout, so "$i"
        // inside an inner repeat gets the outer number.
        _element.Remove("repeat");
        for (int i = 0; i < count; ++i) {
            Element copy = _element;
            Substitute(copy, {{"i", std::to_string(i + 1)}, {"i0", std::to_string(i)}});
            ExpandInto(_siblings, std::move(copy), _depth + 1);
        }
        return;
    }
    // Data is passed on with its children unexpanded; conditions and styles on it are not resolved
    // here.
    if (KindOfTag(_element.tag) == eTagKind::data) {
        _siblings.push_back(std::move(_element));
        return;
    }
    // Tested before a piece is replaced, so a piece may contain itself under a condition that
    // fails in the end.
    if (!PassesConditions(_element))
        return;

    ApplyStyles(_element);
    if (KindOfTag(_element.tag) == eTagKind::piece) {
        ExpandInto(_siblings, ReplaceUse(std::move(_element)), _depth + 1);
        return;
    }
    // Clears the marks left by expansion, so that CheckAllRead judges only what was read while
    // building.
    for (Element::Attribute& attribute : _element.attributes)
        attribute.wasRead = false;
    // The children are moved out first, because their expansions are appended to the same vector.
    for (Element& child : std::exchange(_element.children, {}))
        ExpandInto(_element.children, std::move(child), _depth + 1);
    _siblings.push_back(std::move(_element));
}

} // namespace

const Element& LoadLayoutSource(std::string_view _path)
{
    // Map entries do not move, so returned references stay valid while further sources are loaded.
    static std::map<std::string, Element, std::less<>> sources;
    auto source = sources.find(_path);
    if (source == sources.end())
        source = sources.emplace(_path, Element::Load(fmt::format("layouts/{}.xml", _path))).first;
    return source->second;
}

Element ExpandLayout(const Element& _source)
{
    Element noArguments;
    std::vector<Element> roots;
    ExpandInto(roots, BindParameters(_source, noArguments), 0);
    // A root whose condition fails gives none, and a repeated root may give several; both are
    // refused.
    if (roots.size() != 1)
        _source.Fail("expected exactly one root");
    return std::move(roots.front());
}

} // namespace Kel
