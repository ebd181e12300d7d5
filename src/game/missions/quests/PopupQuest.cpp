/*
 * Feeds the tabbed popup with quests: a tab index is turned into a quest kind, and the items that
 * a claim returns from Quest are granted and reported.
 */
#include "game/missions/quests/PopupQuest.h"

#include "game/missions/quests/Quest.h"
#include "game/missions/rewards/MissionReward.h"

namespace Kel {

KEL_COMPONENT(PopupQuest)

namespace {

constexpr std::string_view CHANGE_TYPE = "미션 보상";
constexpr std::string_view CHANGE_NAME = "Mission_Reward";

eQuestType KindOf(int _tab)
{
    // Tabs count from 0 but kinds from 1, as 0 is none: tab 0 is daily and tab 2 is achievement.
    return static_cast<eQuestType>(_tab + 1);
}

} // namespace

void PopupQuest::Show()
{
    Popup::Show(true, nullptr);
    ShowTabs(Quest::RewardStatusChanged());
}

const std::vector<int>& PopupQuest::GetIDs(int _tab) const
{
    return Quest::GetIDs(KindOf(_tab));
}

bool PopupQuest::IsReadyToReward(int _tab) const
{
    return Quest::IsReadyToReward(KindOf(_tab));
}

void PopupQuest::Claim(int _id)
{
    // ApplyReward for a single id does not test readiness itself, so a tap on an unready row must
    // end here.
    if (Quest::IsReadyToReward(_id))
        GrantMissionReward(CHANGE_TYPE, CHANGE_NAME, Quest::ApplyReward(_id, true, true),
                           eMoneyChangeType::quest_reward);
}

void PopupQuest::ClaimAll(int _tab)
{
    GrantMissionReward(CHANGE_TYPE, CHANGE_NAME, Quest::ApplyReward(KindOf(_tab)), eMoneyChangeType::quest_reward);
}

} // namespace Kel
