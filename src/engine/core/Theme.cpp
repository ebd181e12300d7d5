/*
 * Loads the theme file on the first lookup and answers later ones from three maps by name. Loading
 * and lookup feed each other: AddEntry reads values through Element, whose ToFloat and ToColor
 * come back here for names.
 */
#include "engine/core/Theme.h"

#include "engine/core/Content.h"
#include "engine/core/Element.h"

#include <fmt/core.h>

namespace Kel {

namespace {

constexpr std::string_view THEME_FILE = "layouts/Theme.xml";

// std::less<> lets find take a string_view without building a string.
template <class T>
using Named = std::map<std::string, T, std::less<>>;

struct Entries {
    Named<Color> colors;
    Named<float> sizes;
    Named<Element> styles;
};

void AddEntry(Entries& _entries, Element _entry)
{
    if (_entry.tag == "colors") {
        // Attributes are added one by one, so a colour can name one given earlier, even in the
        // same element, but not a later one. The value is worked out before the map makes its
        // entry, and a repeated name replaces the earlier colour.
        for (const Element::Attribute& color : _entry.attributes)
            _entries.colors[color.name] = _entry.ToColor(color.value);
    } else if (_entry.tag == "sizes") {
        for (const Element::Attribute& size : _entry.attributes)
            _entries.sizes[size.name] = _entry.ToFloat(size.value);
    } else if (_entry.tag == "style") {
        // A copy, because Require returns a reference into the attribute that Remove deletes next.
        // Without its name the style holds only the attributes it bundles.
        const std::string name = _entry.Require("name");
        _entry.Remove("name");
        if (!_entries.styles.emplace(name, _entry).second)
            _entry.Fail(fmt::format("the style {} is defined twice", name));
    } else {
        _entry.Fail("expected <colors>, <sizes> or <style>");
    }
}

const Entries& GetEntries()
{
    // Marked as loaded first, since an entry may name an earlier one.
    static Entries entries;
    static bool isLoaded = false;
    // The flag is set before loading, so a lookup from within AddEntry gets the entries so far and
    // does not load again. Without the file the maps stay empty.
    if (!std::exchange(isLoaded, true) && Content::Exists(THEME_FILE)) {
        const Element theme = Element::Load(THEME_FILE);
        for (const Element& entry : theme.children)
            AddEntry(entries, entry);
    }
    return entries;
}

template <class T>
const T* Lookup(const Named<T>& _entries, std::string_view _name)
{
    const auto found = _entries.find(_name);
    // The pointer stays good, since a map does not move its entries when others are added.
    return found == _entries.end() ? nullptr : &found->second;
}

} // namespace

std::optional<Color> Theme::FindColor(std::string_view _name)
{
    const Color* color = Lookup(GetEntries().colors, _name);
    return color ? std::optional(*color) : std::nullopt;
}

std::optional<float> Theme::FindSize(std::string_view _name)
{
    const float* size = Lookup(GetEntries().sizes, _name);
    return size ? std::optional(*size) : std::nullopt;
}

const Element* Theme::FindStyle(std::string_view _name)
{
    return Lookup(GetEntries().styles, _name);
}

Color Theme::GetColor(std::string_view _name)
{
    if (const std::optional<Color> color = FindColor(_name))
        return *color;
    throw std::out_of_range(fmt::format("The theme has no colour {}", _name));
}

} // namespace Kel
