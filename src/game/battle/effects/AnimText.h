#pragma once

#include "engine/ui/Text.h"
#include "game/ui/animation/AnimState.h"

namespace Kel {

/// One floating number or word. Its layout moves it, and hides it at the end.
class AnimText : public OBJ {
public:
    void SetText(std::string_view _text) { m_Text->Set(_text); }
    void Play(Vec2 _position) { m_AnimState->Play("float", _position, nullptr); }

    /// The size of its line at rest, in the units of its position.
    Vec2 GetSize() const
    {
        const Vec2 scale = m_Text->GetNode().GetParent()->GetScale();
        return {m_Text->PreferredWidth() * scale.x, m_Text->PreferredHeight() * scale.y};
    }

private:
    Child<Text> m_Text{this, "Number"};
    Child<AnimState> m_AnimState{this, "."};
};

} // namespace Kel
