/*
 * Shows a familiar's figure by id, setting the rig only when the id differs from the last one
 * shown.
 */
#include "game/equipment/crew/CrewIcon.h"

#include "game/equipment/crew/CrewList.h"

namespace Kel {

KEL_COMPONENT(CrewIcon)

void CrewIcon::Set(int _id)
{
    SetActive(_id > 0);
    if (_id <= 0 || std::exchange(m_id, _id) == _id)
        return;
    m_figure->SetRig(CrewList::GetBook(_id).prefab_name);
}

} // namespace Kel
