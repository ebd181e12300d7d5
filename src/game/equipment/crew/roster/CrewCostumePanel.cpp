/*
 * Lists the members of the current familiar type by row index and, when a row reports a tap,
 * stores its member as the used one.
 */
#include "game/equipment/crew/roster/CrewCostumePanel.h"

#include "game/core/Util.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/crew/PopupCrewInfo.h"

namespace Kel {

KEL_COMPONENT(CrewCostumePanel)

void CrewCostumePanel::OnCreate()
{
    m_UIVScroll->Set<ScrollItemCrewCostume>(std::ssize(CrewList::GetList(PopupCrewInfo::CREW_TYPE)),
                                            {this, &CrewCostumePanel::SetRow});
}

void CrewCostumePanel::SetRow(ScrollItemCrewCostume& _row)
{
    _row.Set(CrewList::GetList(PopupCrewInfo::CREW_TYPE).at(_row.IDX), {this, &CrewCostumePanel::OnMount});
}

void CrewCostumePanel::OnMount(int _id)
{
    Crew::SetUsedID(PopupCrewInfo::CREW_TYPE, _id);
    Crew::Save(true);
    // Two rows change at once: the former member gets its button back and the new one loses it.
    m_UIVScroll->RefreshItems();
    Util::PlayLimitSFX("SFX_UI_equip");
}

} // namespace Kel
