/*
 * Swaps the image's sprite for the badge that SpriteTable holds for the given equipment type.
 */
#include "game/equipment/gear/EquipTypeIcon.h"

#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(EquipTypeIcon)

void EquipTypeIcon::Set(eEquipType _type)
{
    m_Image->SetSprite(SpriteTable::GetGachaEquipType(_type));
}

} // namespace Kel
