/*
 * Lists the summon levels of the class group, one row for each, with row 0 standing for level 1
 * and so on up to GetMaxLv.
 */
#include "game/character/classes/PopupPlayerClassGachaLvReward.h"

#include "game/character/classes/ScrollItemPlayerClassGachaLvReward.h"

namespace Kel {

KEL_COMPONENT(PopupPlayerClassGachaLvReward)

void PopupPlayerClassGachaLvReward::Show()
{
    using Row = ScrollItemPlayerClassGachaLvReward;
    Popup::Show(true, nullptr);
    m_UIVScrollFixed->Set<Row>(Summon::GetMaxLv(Row::SUMMON_GROUP), [](Row& _row) { _row.Set(_row.IDX + 1); });
}

} // namespace Kel
