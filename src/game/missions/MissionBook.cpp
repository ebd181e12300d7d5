/*
 * Turns the text columns that mission rows share into enum values, checks them, and picks the
 * source of a mission's progress. Derive has to run before Check and GetProgress, which use the
 * parsed types.
 */
#include "game/missions/MissionBook.h"

#include "engine/core/Log.h"
#include "engine/records/Format.h"
#include "engine/records/Strings.h"
#include "game/missions/Mission.h"

namespace Kel {

void MissionBook::Derive()
{
    const std::optional<eMissionType> type = ParseEnum<eMissionType>(Trim(mission_type));
    // An empty name becomes none without a message; an unknown one is logged first.
    if (!type && !mission_type.empty())
        Log::Warning(Format("<color=#ff0000ff>{0} 에러</color>", mission_type));
    missionType = type.value_or(eMissionType::none);
    rewardItemType = ParseRewardType(reward_item_type);
}

void MissionBook::Check() const
{
    TableInfo::Expect(id > 0 && goal > 0, "an id and a goal above 0");
    TableInfo::Expect(Mission::GetBooks().Contains(missionType), "a mission type of Mission.csv");
    CheckReward(rewardItemType, reward_item_amount);
}

int64_t MissionBook::GetProgress(int64_t _stored) const
{
    // A negative stored count is treated as 0.
    return Mission::IsSetType(missionType) ? Mission::GetProgressSetType(missionType) : std::max<int64_t>(_stored, 0);
}

eItemType ParseRewardType(std::string_view _name)
{
    return ParseEnum<eItemType>(Trim(_name)).value_or(eItemType::none);
}

void CheckReward(eItemType _type, int _amount)
{
    // GetReward passes on just a type and an amount, so a kind that needs an id of its own cannot
    // be a reward here.
    const bool isHeld = _type != eItemType::none && _type != eItemType::treasure_box && !ItemData::HasOwnId(_type);
    TableInfo::Expect(isHeld && _amount > 0, "a reward that the wallet holds, and an amount above 0");
}

} // namespace Kel
