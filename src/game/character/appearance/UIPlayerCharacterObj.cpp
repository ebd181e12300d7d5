#include "game/character/appearance/UIPlayerCharacterObj.h"

#include "engine/records/Format.h"
#include "game/character/appearance/Costume.h"
#include "game/equipment/gear/Equip.h"

namespace Kel {

KEL_COMPONENT(UIPlayerCharacterObj)

void UIPlayerCharacterObj::Set(int _costumeId, int _weaponId)
{
    const int costumeId =
        Costume::GetBooks().Contains(_costumeId) ? _costumeId : Costume::GetBaseID(eEquipType::scythe);
    if (std::exchange(m_costumeId, costumeId) != costumeId)
        m_figure->SetRig(Format("player_{0}", costumeId));

    const auto lookOf = [&](int _order) { return Format("weapons/{0}-{1}", Costume::GetBook(costumeId).type, _order); };
    const std::string look = lookOf(Equip::GetOrder(_weaponId));
    m_figure->SetPart("weapon", Sprite::Find(Sprite::Exists(look) ? look : lookOf(1)));
}

} // namespace Kel
