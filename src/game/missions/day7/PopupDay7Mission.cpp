/*
 * Shows the days as tabs with the grand prize above them, and translates the tab index of the base
 * class into a day, tab 0 being day 1. Show fills the labels, locks and prize before it starts the
 * tabs. Claims are tested here, since the Apply methods of Day7Mission do not test them, and their
 * result goes to GrantMissionReward.
 */
#include "game/missions/day7/PopupDay7Mission.h"

#include "engine/records/Format.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/missions/day7/Day7Mission.h"
#include "game/missions/rewards/MissionReward.h"

namespace Kel {

KEL_COMPONENT(PopupDay7Mission)

namespace {

constexpr int TEXT_DAY = 69;
constexpr std::string_view CHANGE_TYPE = "Day7 보상";
constexpr std::string_view CHANGE_NAME = "Day7_Reward";

} // namespace

void PopupDay7Mission::Show(Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    // A tab may hold several labels, and all of them get the same day.
    for (int i = 0; i < m_tabs->GetCount(); ++i)
        for (Text* label : m_tabs->GetTab(i).GetComponentsInChildren<Text>())
            label->Set(Localize::Get(TEXT_DAY, i + 1));
    User::DayChanged().Add({this, &PopupDay7Mission::DayChanged});
    RefreshTabLock();

    const Day7Mission::Book& prize = Day7Mission::GetBook(Day7Mission::GetAllClearID());
    m_ScrollItemDay7MissionAllClear->Set(prize.id, {this, &PopupDay7Mission::ClickReceive});
    m_GoodsCounterRewardAllClear->Set(prize.rewardItemType, Format("x{0:#,#}", prize.reward_item_amount));
    ShowTabs(Day7Mission::RewardStatusChanged());
}

void PopupDay7Mission::RefreshTabLock()
{
    // Locks are indexed from 0, so day 1 uses entry 0, and seven of them are needed.
    for (int day = 1; day <= Day7Mission::DAY_CNT; ++day)
        m_GameObjectLocks[day - 1]->SetActive(!Day7Mission::IsOpenDay(day));
}

void PopupDay7Mission::DayChanged()
{
    RefreshTabLock();
    RefreshTabNew();
    // The prize's gauge counts open days only, so a new day can change it without any progress.
    m_ScrollItemDay7MissionAllClear->Refresh();
}

const std::vector<int>& PopupDay7Mission::GetIDs(int _tab) const
{
    return Day7Mission::GetIDs(_tab + 1);
}

bool PopupDay7Mission::IsReadyToReward(int _tab) const
{
    return Day7Mission::IsReadyToRewardDay(_tab + 1);
}

void PopupDay7Mission::Claim(int _id)
{
    // A locked day can be viewed, so a click alone does not prove that the row may be claimed.
    if (Day7Mission::IsClaimable(_id))
        GrantMissionReward(CHANGE_TYPE, CHANGE_NAME, Day7Mission::ApplyReward(_id, true, true));
}

void PopupDay7Mission::ClaimAll(int _tab)
{
    // This test includes whether the day is open, which ApplyRewardDay leaves to its caller.
    if (IsReadyToReward(_tab))
        GrantMissionReward(CHANGE_TYPE, CHANGE_NAME, Day7Mission::ApplyRewardDay(_tab + 1));
}

} // namespace Kel
