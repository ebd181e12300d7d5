/*
 * Puts the sprite that SpriteTable finds for the kind and id on the image.
 */
#include "game/equipment/crew/skills/CrewSkillIcon.h"

#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(CrewSkillIcon)

void CrewSkillIcon::Set(bool _active, int _id)
{
    m_ImageIcon->SetSprite(SpriteTable::GetCrewSkill(_active, _id));
}

} // namespace Kel
