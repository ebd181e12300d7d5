/*
 * Fills a list with one row per equipment set, row 0 showing set 1, and fills it again when the
 * panel is enabled or the language changes while it is shown.
 */
#include "game/equipment/sets/EquipSetPanel.h"

#include "game/core/Localize.h"
#include "game/equipment/sets/EquipSet.h"
#include "game/equipment/sets/ScrollItemEquipSet.h"

namespace Kel {

KEL_COMPONENT(EquipSetPanel)

void EquipSetPanel::OnEnable()
{
    Refresh();
    Localize::Changed().Add({this, &EquipSetPanel::Refresh});
}

void EquipSetPanel::OnDisable()
{
    Localize::Changed().RemoveAll(this);
}

void EquipSetPanel::Refresh()
{
    m_List->Set<ScrollItemEquipSet>(EquipSet::MAX_BOOK_CNT(), [](ScrollItemEquipSet& _row) { _row.Set(_row.IDX + 1); });
}

} // namespace Kel
