/*
 * Draws a mission row from Day7Mission by its ID. Refresh is shared by both classes and calls the
 * virtual GetProgress, through which the grand prize puts in its own count.
 */
#include "game/missions/day7/ScrollItemDay7Mission.h"

#include "game/missions/day7/Day7Mission.h"

namespace Kel {

KEL_COMPONENT(ScrollItemDay7Mission)
KEL_COMPONENT(ScrollItemDay7MissionAllClear)

Event<>& ScrollItemDay7Mission::ProgressChanged() const
{
    return Day7Mission::ProgressChanged(ID);
}

void ScrollItemDay7Mission::Refresh()
{
    m_TextTitle->Set(Day7Mission::GetDesc(ID));
    if (m_ItemCard)
        m_ItemCard->Set(Day7Mission::GetBook(ID).GetReward());
    ShowProgress(GetProgress(), Day7Mission::GetGoal(ID));

    // Tested first, because IsClaimable is false for a claimed row too.
    if (Day7Mission::IsRewarded(ID))
        SetStatus(eStatus::claimed);
    else
        SetStatus(Day7Mission::IsClaimable(ID) ? eStatus::ready : eStatus::in_progress);
}

int64_t ScrollItemDay7Mission::GetProgress() const
{
    return Day7Mission::GetProgress(ID);
}

int64_t ScrollItemDay7MissionAllClear::GetProgress() const
{
    int count = 0;
    // Stops at the first closed day: on day 3 the gauge shows at most 3, even if missions of later
    // days are done.
    for (int day = 1; day <= Day7Mission::DAY_CNT && Day7Mission::IsOpenDay(day); ++day)
        count += Day7Mission::IsAllCleared(day);
    return count;
}

} // namespace Kel
