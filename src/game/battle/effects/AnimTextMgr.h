#pragma once

#include "game/battle/Pool.h"
#include "game/battle/effects/AnimText.h"
#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"

namespace Kel {

enum class eDmgColorType : uint8_t { none, white, red, blue, pink, orange, yellow, max };

/// The damage numbers and status words over the battlefield. Each new one is drawn above the others.
class AnimTextMgr : public OBJ {
public:
    static constexpr int MAX_COLOR_CNT = 6;
    static inline Ref<AnimTextMgr> Instance;

    /// A critical hit is red and a deadly strike blue, whatever colour was asked for. The player can turn numbers off.
    void Play(Vec2 _position, eDmgType _dmgType, eDmgColorType _colorType, const BigInteger& _dmg);
    void PlayYellow(std::string_view _text, Vec2 _position);
    void PlayMiss(Vec2 _position);

private:
    /// The texts that started on one spot within a moment of each other: a column upward, then columns beside it.
    struct Stack {
        Vec2 spot;
        Vec2 base;
        double time;
        int row;
        int column;
        float top;
        float bottom;
        float width;
    };

    void OnLoad(const Element&) override { Instance = this; }
    void Show(eDmgColorType _colorType, std::string_view _text, Vec2 _position);
    Vec2 Place(Vec2 _spot, Vec2 _size);
    static Vec2 CheckDisplayLimitPosY(Vec2 _position);

    Pool<AnimText> m_AnimTexts[MAX_COLOR_CNT]{{this, "White"}, {this, "Red"},    {this, "Blue"},
                                              {this, "Pink"},  {this, "Orange"}, {this, "Yellow"}};
    std::vector<Stack> m_stacks;
};

} // namespace Kel
