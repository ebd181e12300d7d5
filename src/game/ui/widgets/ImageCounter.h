#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// An icon beside a count: the piece <image-counter>. It stands on a row, which keeps the pair aligned.
class ImageCounter : public OBJ {
public:
    void Set(Sprite _sprite, std::string_view _text);
    void SetText(std::string_view _text) { m_Text->Set(_text); }
    /// A colour of the theme.
    void SetTextColor(std::string_view _name) { m_Text->SetTextColor(_name); }
    const Sprite& GetSprite() const { return m_Image->GetSprite(); }

private:
    Child<Image> m_Image{this, "Icon"};
    Child<Text> m_Text{this, "Count"};
};

} // namespace Kel
