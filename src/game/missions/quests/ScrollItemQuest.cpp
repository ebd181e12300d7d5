/*
 * Draws a quest's row from the present state in Quest, both when the row is set and when the
 * quest's progress event is raised.
 */
#include "game/missions/quests/ScrollItemQuest.h"

#include "engine/records/Format.h"
#include "game/core/Localize.h"
#include "game/missions/quests/Quest.h"

namespace Kel {

KEL_COMPONENT(ScrollItemQuest)

namespace {

constexpr int TEXT_SECONDS = 66;

} // namespace

Event<>& ScrollItemQuest::ProgressChanged() const
{
    return Quest::ProgressChanged(ID);
}

void ScrollItemQuest::Refresh()
{
    m_TextTitle->Set(Quest::GetDesc(ID));
    m_ItemCard->Set(Quest::GetRewardableItem(ID));

    const BigInteger goal = Quest::GetGoal(ID);
    const bool isTime = Quest::GetBook(ID).missionType == eMissionType::play_sec;
    ShowProgress(Quest::GetProgress(ID), goal, isTime ? Localize::Get(TEXT_SECONDS, goal) : "");

    // Tested first, because a claimed daily quest is not ready either and would otherwise be shown
    // as in progress.
    if (Quest::IsRewarded(ID))
        SetStatus(eStatus::claimed);
    else
        SetStatus(Quest::IsReadyToReward(ID) ? eStatus::ready : eStatus::in_progress);
}

} // namespace Kel
