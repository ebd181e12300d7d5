#pragma once

#include "game/data/ItemData.h"
#include <vector>

namespace Kel {

/// Grants what a claim returned through the reward popup and reports it as a mission's reward. The change type is the
/// cause in the goods log, the change name that in the report. An empty list does nothing.
void GrantMissionReward(std::string_view _changeType, std::string_view _changeName, const ItemData& _reward);
void GrantMissionReward(std::string_view _changeType, std::string_view _changeName,
                        const std::vector<ItemData>& _rewards);

} // namespace Kel
