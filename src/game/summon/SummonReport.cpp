#include "game/summon/SummonReport.h"

namespace Kel {

std::string SummonReport::GetTypeLabel(eEquipType _type)
{
    // pending: return NetworkMgr::GetEquipTypeNameKo(_type);
    return std::string(ToName(_type));
}

void SummonReport::Paid(int, std::string_view)
{
    // pending: GameReportMgr::VMoneyChangeInfos({eItemType::dia, _dia}, out, gacha, _name);
}

void SummonReport::Won(const ItemData&, std::string_view)
{
    // pending: GameReportMgr::VMoneyChangeInfos(_item, in, gacha, _name);
}

void SummonReport::Drawn(const std::vector<ItemData>&, std::string_view, std::string_view, int)
{
    // pending: NetworkMgr::InsertLogEquipGacha for each piece of equipment, then GameReportMgr::ItemChangeInfos
}

void SummonReport::LevelRewarded(const std::vector<ItemData>&, int)
{
    // pending: GameReportMgr::VMoneyChangeInfos and ItemChangeInfos, "EquipGachaLvReward_{0}"
}

} // namespace Kel
