/*
 * Passes the used member of each type to its stand whenever Crew reports a mounted change, and
 * relays the start of battle and idling to all stands.
 */
#include "game/equipment/crew/battle/CrewMgr.h"

#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/CrewList.h"

namespace Kel {

KEL_COMPONENT(CrewMgr)

void CrewMgr::OnLoad(const Element&)
{
    Instance = this;
    Crew::Mounted().Add({this, &CrewMgr::Change});
}

void CrewMgr::Change()
{
    for (int type = 1; type <= Crew::TYPE_CNT; ++type) {
        const int id = Crew::GetUsedID(type);
        // A type's default member may not be owned yet; 0 empties its stand.
        m_CrewObjs[type - 1]->Set(CrewList::IsOpen(id) ? id : 0);
    }
}

void CrewMgr::ReadyToBattle()
{
    for (CrewObj* familiar : m_CrewObjs)
        familiar->ReadyToBattle();
}

void CrewMgr::SetIdle()
{
    for (CrewObj* familiar : m_CrewObjs)
        familiar->SetIdle();
}

} // namespace Kel
