#include "game/missions/rewards/MissionReward.h"

#include "game/missions/rewards/PopupReward.h"

namespace Kel {

void GrantMissionReward(std::string_view _changeType, [[maybe_unused]] std::string_view _changeName,
                        const ItemData& _reward)
{
    Popup::Make<PopupReward>().Show(_changeType, _reward);
    // pending: GameReportMgr::VMoneyChangeInfos(_reward, in, mission reward, _changeName);
}

void GrantMissionReward(std::string_view _changeType, [[maybe_unused]] std::string_view _changeName,
                        const std::vector<ItemData>& _rewards)
{
    if (_rewards.empty())
        return;
    Popup::Make<PopupReward>().Show(_changeType, _rewards);
    // pending: GameReportMgr::VMoneyChangeInfos(_rewards, in, mission reward, _changeName);
}

} // namespace Kel
