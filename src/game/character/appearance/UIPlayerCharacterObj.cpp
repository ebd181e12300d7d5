/*
 * Shows a costume's rig with a weapon in its hand, falling back to the base scythe costume for an
 * unknown id. The rig is set again only when the costume changes, the weapon on each call.
 */
#include "game/character/appearance/UIPlayerCharacterObj.h"

#include "engine/records/Format.h"
#include "game/character/appearance/Costume.h"
#include "game/character/appearance/WeaponLook.h"
#include "game/equipment/gear/Equip.h"

namespace Kel {

KEL_COMPONENT(UIPlayerCharacterObj)

void UIPlayerCharacterObj::Set(int _costumeId, int _weaponId)
{
    const int costumeId =
        Costume::GetBooks().Contains(_costumeId) ? _costumeId : Costume::GetBaseID(eEquipType::scythe);
    if (std::exchange(m_costumeId, costumeId) != costumeId)
        m_figure->SetRig(Format("player_{0}", costumeId));

    WeaponLook::Show(*m_figure, Costume::GetBook(costumeId).type, Equip::GetOrder(_weaponId));
}

} // namespace Kel
