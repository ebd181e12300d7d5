/*
 * Colours an image once on creation, from the equipment type that OnLoad read out of the element's
 * attribute.
 */
#include "game/equipment/gear/EquipSelectColor.h"

#include "engine/core/Element.h"
#include "game/core/Global.h"

namespace Kel {

KEL_COMPONENT(EquipSelectColor)

void EquipSelectColor::OnLoad(const Element& _element)
{
    m_weaponType = static_cast<eEquipType>(_element.GetInt("type"));
}

void EquipSelectColor::Refresh()
{
    // The attribute is cast unchecked, so a number outside scythe to acc is caught here and leaves
    // the image's colour alone.
    if (m_weaponType >= eEquipType::scythe && m_weaponType <= eEquipType::acc)
        m_Image->SetColor(Global::GetEquipSelectColor(m_weaponType));
}

} // namespace Kel
