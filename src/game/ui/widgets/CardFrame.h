#pragma once

#include "engine/ui/Image.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

/// Gives a card's frame, which fills the card, the sprite of a grade. The ornaments of the top grade reach the same
/// distance beyond a card of any size.
inline void SetCardFrame(Image& _frame, eRank _rank)
{
    constexpr float ULTIMATE_OVERHANG = 10;
    _frame.SetSprite(SpriteTable::GetCardFrame(_rank));
    const float overhang = _rank == eRank::ultimate ? ULTIMATE_OVERHANG : 0;
    _frame.GetNode().SetSizeDelta({2 * overhang, 2 * overhang});
}

} // namespace Kel
