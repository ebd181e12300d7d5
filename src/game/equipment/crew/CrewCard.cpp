/*
 * Fills one card for a familiar id: icon, name and lock come from the member itself, while level
 * and progress come from its type.
 */
#include "game/equipment/crew/CrewCard.h"

#include "engine/records/Format.h"
#include "game/core/Global.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/CrewList.h"

namespace Kel {

KEL_COMPONENT(CrewCard)

void CrewCard::Set(int _id)
{
    ID = _id;
    const CrewList::Book& book = CrewList::GetBook(_id);
    m_CrewIcon->Set(_id);
    m_TextLv->Set(Global::GetStrLv(Crew::GetLv(book.crew_type)));
    m_TextName->SetTextId(book.name_id);
    if (m_lock)
        m_lock->SetActive(!CrewList::IsOpen(_id));

    int exp = 0;
    int need = 0;
    Crew::GetExp(book.crew_type, exp, need);
    // Without the cast, 30 of 40 would divide as ints to 0 instead of 0.75.
    m_UIGauge->SetFill(static_cast<float>(exp) / need);
    m_UIGauge->SetText(Format("{0}/{1}", exp, need));
}

} // namespace Kel
