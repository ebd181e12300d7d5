/*
 * Fills a grid cell for one item and reports a tap with that item's id. Set ties the cell to an
 * id, while Refresh redraws what can change for it.
 */
#include "game/equipment/gear/ScrollItemEquip.h"

#include "game/equipment/gear/Equip.h"

namespace Kel {

KEL_COMPONENT(ScrollItemEquip)

void ScrollItemEquip::OnLoad(const Element&)
{
    OnClick("Open", &ScrollItemEquip::Click);
}

void ScrollItemEquip::Set(int _id, Callback<void(int)> _onClick)
{
    ID = _id;
    m_onClick = std::move(_onClick);
    m_EquipCard->Set(_id);
    // Refresh works from ID, so it must follow the assignment above.
    Refresh();
}

void ScrollItemEquip::Refresh()
{
    m_EquipCard->SetLv(Equip::GetLv(ID));
    m_EquipCard->SetDimmed(!Equip::IsOpen(ID));
    m_UIGauge->Set(ID, "{0} / {1}");
    m_mounted->SetActive(Equip::IsMounted(ID));
}

void ScrollItemEquip::SetPosCenter()
{
    GetNode().SetPositionX(0);
}

} // namespace Kel
