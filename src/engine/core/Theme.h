#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string_view>

namespace Kel {

struct Element;

/// The named colours, sizes and styles of layouts/Theme.xml.
class Theme {
public:
    static std::optional<Color> FindColor(std::string_view _name);
    static std::optional<float> FindSize(std::string_view _name);
    /// A bundle of attributes, or null.
    static const Element* FindStyle(std::string_view _name);

    /// For code that has to choose between colours. Throws for a name that the theme lacks.
    static Color GetColor(std::string_view _name);
};

} // namespace Kel
