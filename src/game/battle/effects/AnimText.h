#pragma once

#include "engine/ui/Text.h"
#include "game/ui/animation/AnimState.h"

namespace Kel {

/// One floating number or word. Its layout moves it, and hides it at the end.
class AnimText : public OBJ {
public:
    void Play(std::string_view _text, Vec2 _position)
    {
        m_Text->Set(_text);
        m_AnimState->Play("float", _position, nullptr);
    }

private:
    Child<Text> m_Text{this, "Number"};
    Child<AnimState> m_AnimState{this, "."};
};

} // namespace Kel
