#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A label that types its text out, a character a frame.
class DotText : public OBJ {
public:
    /// A colour of the theme.
    void SetColor(std::string_view _name) { m_Text->SetTextColor(_name); }
    Sequence PlayAsync(std::string _text);
    /// The middle of the right edge of the last line, in the label's space.
    Vec2 GetLastWordAnchoPos() const;

private:
    Child<Text> m_Text{this, "."};
};

} // namespace Kel
