/*
 * Turns a play's type, sub type and floor into the names and entries that the logs expect. The
 * play's members convert the mode to its battle type for the lookups, and ticket and reward
 * entries share ContentName so that both carry the same source. The static members report events
 * outside a play under fixed names.
 */
#include "game/dungeons/DungeonReport.h"

#include "engine/records/Format.h"
#include "game/dungeons/mines/Mine.h"
#include "game/missions/guide/Guide.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

namespace {

/// The guide step, of the first difficulty, that asks for workers.
constexpr int GUIDE_ORDER_MINING = 79;

} // namespace

// The mode's Korean name followed by the word for entry, which CheckPlayable passes along with the
// ticket cost.
std::string DungeonReport::EntryLabel() const
{
    return Format("{0} 입장", NetworkMgr::GetDungeonNameKo(ToBattleType(type), subType));
}

// As EntryLabel, but ending in the word for reward.
std::string DungeonReport::RewardLabel() const
{
    return Format("{0} 보상", NetworkMgr::GetDungeonNameKo(ToBattleType(type), subType));
}

std::string DungeonReport::ContentName() const
{
    return GameReportMgr::GetContentName(ToBattleType(type), subType, lv);
}

void DungeonReport::TicketsSpent(int _count) const
{
    GameReportMgr::VMoneyChangeInfos(ItemData(eItemType::dungeon_ticket, _count), eFlowType::out,
                                     eMoneyChangeType::stage_action, ContentName());
}

void DungeonReport::Gained(const std::vector<ItemData>& _items) const
{
    GameReportMgr::VMoneyChangeInfos(_items, eFlowType::in, eMoneyChangeType::stage_action, ContentName());
}

void DungeonReport::Result(bool _success, const std::vector<ItemData>& _rewards) const
{
    NetworkMgr::InsertLogDungeon(_success, ToBattleType(type), subType, lv, _rewards);
}

void DungeonReport::AreaRewarded(const ItemData& _item)
{
    GameReportMgr::VMoneyChangeInfos(_item, eFlowType::in, eMoneyChangeType::mission_reward, "Ogre_Fight_Reward");
}

void DungeonReport::Mined(const std::vector<ItemData>& _items)
{
    GameReportMgr::VMoneyChangeInfos(_items, eFlowType::in, eMoneyChangeType::other, "exploitation");
}

void DungeonReport::WorkersAssigned()
{
    // Until that guide step is cleared, assigning workers sends nothing.
    if (!Guide::IsCleared(1, GUIDE_ORDER_MINING))
        return;
    size_t workers = 0;
    // Mine ids start at 1, so the last id is included. Mines with 2, 0 and 3 workers report 5.
    for (int id = 1; id <= Mine::MAX_BOOK_CNT(); ++id)
        workers += Mine::GetSlaves(id).size();
    AppsFlyerMgr::Params params = AppsFlyerMgr::GetPlayerParam();
    params["registered_hero_count"] = std::to_string(workers);
    AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::onboarding_27, params);
}

} // namespace Kel
