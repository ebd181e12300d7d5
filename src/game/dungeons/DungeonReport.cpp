#include "game/dungeons/DungeonReport.h"

#include "engine/records/Format.h"

namespace Kel {

std::string DungeonReport::EntryLabel() const
{
    // pending: NetworkMgr::GetDungeonNameKo(type, subType) in place of type
    return Format("{0} 입장", type);
}

std::string DungeonReport::RewardLabel() const
{
    // pending: NetworkMgr::GetDungeonNameKo(type, subType) in place of type
    return Format("{0} 보상", type);
}

std::string DungeonReport::ContentName() const
{
    // pending: return GameReportMgr::GetContentName(ToBattleType(type), subType, lv);
    return Format("{0}_{1}", type, lv);
}

void DungeonReport::TicketsSpent([[maybe_unused]] int _count) const
{
    // pending: GameReportMgr::VMoneyChangeInfos({eItemType::dungeon_ticket, _count}, out, stage action, ContentName());
}

void DungeonReport::Gained([[maybe_unused]] const std::vector<ItemData>& _items) const
{
    // pending: GameReportMgr::VMoneyChangeInfos(_items, in, stage action, ContentName());
}

void DungeonReport::Result([[maybe_unused]] bool _success, [[maybe_unused]] const std::vector<ItemData>& _rewards) const
{
    // pending: NetworkMgr::InsertLogDungeon(_success, type, subType, lv, _rewards);
}

} // namespace Kel
