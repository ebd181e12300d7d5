/*
 * Shows a running scroll and counts it down: RefreshDuration subtracts the elapsed seconds from
 * the scroll's record, displays no less than 0, and saves and reports the end once the result is
 * negative.
 */
#include "game/equipment/buffs/ScrollBuffIcon.h"

#include "engine/records/Format.h"
#include "game/core/Util.h"
#include "game/equipment/buffs/ScrollBuff.h"

namespace Kel {

KEL_COMPONENT(ScrollBuffIcon)

void ScrollBuffIcon::Set(int _id)
{
    ID = _id;
    SetActive(_id > 0);
    if (_id <= 0)
        return;
    m_ImageIcon->SetSprite(Format("buffs/{0}", _id));
    RefreshDuration(0);
}

bool ScrollBuffIcon::RefreshDuration(float _delta)
{
    if (ID <= 0)
        return false;
    const float remaining = ScrollBuff::AddRemainDuration(ID, -_delta);
    m_TextTime->Set(Util::SecToStrMinSec(std::lrint(std::max(remaining, 0.0f))));
    if (remaining >= 0)
        return false;
    ScrollBuff::Save(true);
    return true;
}

} // namespace Kel
