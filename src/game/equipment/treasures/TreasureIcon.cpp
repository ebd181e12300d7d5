/*
 * Shows a treasure's icon, with the sprite looked up by id.
 */
#include "game/equipment/treasures/TreasureIcon.h"

#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(TreasureIcon)

void TreasureIcon::Set(int _id)
{
    m_ImageIcon->SetSprite(SpriteTable::GetTreasure(_id));
}

} // namespace Kel
