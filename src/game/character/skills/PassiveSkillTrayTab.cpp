/*
 * Tints the "On/Glow" node of each tab with the select colour of the given weapon.
 */
#include "game/character/skills/PassiveSkillTrayTab.h"

#include "game/core/Global.h"

namespace Kel {

KEL_COMPONENT(PassiveSkillTrayTab)

void PassiveSkillTrayTab::SetWeaponType(eEquipType _weaponType)
{
    for (Node* tab : m_tabs)
        tab->Get("On/Glow").SetTint(Global::GetEquipSelectColor(_weaponType));
}

} // namespace Kel
