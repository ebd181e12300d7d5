#pragma once

#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

/// Grants what a claim returned through the reward popup and reports it as a mission's reward. The change type is the
/// cause in the goods log, the change name that in the report. An empty list does nothing.
void GrantMissionReward(std::string_view _changeType, std::string_view _changeName, const ItemData& _reward,
                        eMoneyChangeType _kind = eMoneyChangeType::mission_reward);
void GrantMissionReward(std::string_view _changeType, std::string_view _changeName,
                        const std::vector<ItemData>& _rewards,
                        eMoneyChangeType _kind = eMoneyChangeType::mission_reward);

} // namespace Kel
