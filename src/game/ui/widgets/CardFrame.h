#pragma once

#include "engine/ui/Image.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

/// Gives a card's frame the sprite of a grade. The ornaments of the top grade reach beyond the card.
inline void SetCardFrame(Image& _frame, eRank _rank)
{
    constexpr float ULTIMATE_SCALE = 160.0f / 140;
    _frame.SetSprite(SpriteTable::GetCardFrame(_rank));
    _frame.GetNode().SetScale(_rank == eRank::ultimate ? ULTIMATE_SCALE : 1);
}

} // namespace Kel
