/*
 * Passes claimed items to PopupReward, which adds them to the player's goods, and then reports the
 * same items as income.
 */
#include "game/missions/rewards/MissionReward.h"

#include "game/missions/rewards/PopupReward.h"

namespace Kel {

void GrantMissionReward(std::string_view _changeType, std::string_view _changeName, const ItemData& _reward,
                        eMoneyChangeType _kind)
{
    Popup::Make<PopupReward>().Show(_changeType, _reward);
    GameReportMgr::VMoneyChangeInfos(_reward, eFlowType::in, _kind, _changeName);
}

void GrantMissionReward(std::string_view _changeType, std::string_view _changeName,
                        const std::vector<ItemData>& _rewards, eMoneyChangeType _kind)
{
    // A claim-all that finds nothing ready returns an empty list, which would otherwise open a
    // popup without rewards.
    if (_rewards.empty())
        return;
    Popup::Make<PopupReward>().Show(_changeType, _rewards);
    GameReportMgr::VMoneyChangeInfos(_rewards, eFlowType::in, _kind, _changeName);
}

} // namespace Kel
