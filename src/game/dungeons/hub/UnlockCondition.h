#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A lock beside the text that says what opens it: the pieces <unlock-condition> and <unlock-cover>.
class UnlockCondition : public OBJ {
public:
    void Set(Sprite _sprite, std::string_view _text);
    void SetText(std::string_view _text) { m_Text->Set(_text); }
    const Sprite& GetSprite() const { return m_Image->GetSprite(); }
    /// Shown with the text, or hidden for the empty one.
    void ShowIfAny(std::string_view _text);
    /// Lays the icon and the text out again in the widget's width, as after the words have changed.
    void Refresh() { GetNode().InvalidateLayout(); }

private:
    Child<Image> m_Image{this, "LockIcon"};
    Child<Text> m_Text{this, "Condition"};
};

} // namespace Kel
