#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Kel {

/// One element of a hand-written XML file. Every reader throws with file, line and what was expected.
/// Numbers and colours may be given by their names in the theme.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
        mutable bool wasRead = false;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// The character data directly inside the element.
    std::string text;
    std::string file;
    int line = 0;

    /// The root element of a file in the packed content.
    static Element Load(std::string_view _contentPath);
    static Element Parse(std::string_view _xml, std::string_view _fileName);

    /// The attribute's value, or null.
    const std::string* Find(std::string_view _name) const;
    bool Has(std::string_view _name) const { return Find(_name) != nullptr; }
    const std::string& Require(std::string_view _name) const;

    std::string GetString(std::string_view _name, std::string_view _default = {}) const;
    bool GetBool(std::string_view _name, bool _default = false) const;
    int GetInt(std::string_view _name, int _default = 0) const;
    float GetFloat(std::string_view _name, float _default = 0) const;
    /// "x y", or one number for both.
    Vec2 GetVec2(std::string_view _name, Vec2 _default = {}) const;
    Color GetColor(std::string_view _name, Color _default = {}) const;
    /// The value split at white space; empty without the attribute.
    std::vector<std::string> GetWords(std::string_view _name) const;
    std::vector<float> GetFloats(std::string_view _name) const;
    /// The position of the value among the choices.
    int GetChoice(std::string_view _name, std::initializer_list<std::string_view> _choices, int _default = 0) const;

    /// Read one word that was found in this element.
    float ToFloat(std::string_view _word) const;
    Color ToColor(std::string_view _word) const;

    void Set(std::string_view _name, std::string_view _value);
    void Remove(std::string_view _name);

    /// Throws for an attribute that no reader asked for, which is how a misspelt one shows.
    void CheckAllRead() const;
    [[noreturn]] void Fail(std::string_view _problem) const;
};

/// The runs of characters between white space.
std::vector<std::string> SplitWords(std::string_view _text);

} // namespace Kel
