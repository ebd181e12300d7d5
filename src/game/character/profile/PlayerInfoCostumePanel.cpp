/*
 * Lists the costumes for the weapon on the chosen tab and reports that weapon's skin through
 * CostumeChanged. A new tab rebuilds the list, while a change in a row only refreshes the rows
 * there are. Tab positions index WEAPON_TYPES, so both must keep the same order.
 */
#include "game/character/profile/PlayerInfoCostumePanel.h"

#include "game/character/appearance/Costume.h"
#include "game/character/appearance/ScrollItemCostume.h"

namespace Kel {

KEL_COMPONENT(PlayerInfoCostumePanel)

void PlayerInfoCostumePanel::OnCreate()
{
    m_UIButtonTab->Set(0, {this, &PlayerInfoCostumePanel::InitScroll});
}

void PlayerInfoCostumePanel::InitScroll(int _tabIdx)
{
    const eEquipType weaponType = WEAPON_TYPES.at(_tabIdx);
    const std::vector<int> ids = Costume::GetList(weaponType);
    // Holds its own copy of the ids, since the local list ends with InitScroll.
    const auto fill = [this, ids](ScrollItemCostume& _row) {
        _row.Set(ids.at(_row.IDX), {this, &PlayerInfoCostumePanel::RefreshScroll});
    };
    m_UIVScrollFixed->Set<ScrollItemCostume>(std::ssize(ids), {this, fill});
    CostumeChanged(Costume::GetSkinID(weaponType));
}

void PlayerInfoCostumePanel::RefreshScroll()
{
    for (ScrollItemCostume* row : m_UIVScrollFixed->GetItems<ScrollItemCostume>())
        row->Refresh();
    CostumeChanged(Costume::GetSkinID(WEAPON_TYPES.at(m_UIButtonTab->IDX)));
}

} // namespace Kel
