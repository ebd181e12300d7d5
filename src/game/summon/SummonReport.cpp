/*
 * Turns the events of a summon into records for the equipment log and the game report. Payments,
 * bonus goods and level rewards go out as currency changes, drawn pieces as item changes. Nothing
 * is granted here, so callers change the inventory themselves.
 */
#include "game/summon/SummonReport.h"

#include "engine/records/Format.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

std::string SummonReport::GetTypeLabel(eEquipType _type)
{
    return NetworkMgr::GetEquipTypeNameKo(_type);
}

void SummonReport::Paid(int _dia, std::string_view _name)
{
    GameReportMgr::VMoneyChangeInfos(ItemData(eItemType::dia, _dia), eFlowType::out, eMoneyChangeType::gacha, _name);
}

void SummonReport::Won(const ItemData& _item, std::string_view _name)
{
    GameReportMgr::VMoneyChangeInfos(_item, eFlowType::in, eMoneyChangeType::gacha, _name);
}

void SummonReport::Drawn(const std::vector<ItemData>& _items, std::string_view _how, std::string_view _content,
                         int _dia)
{
    // One row for each entry, not for each piece: three copies tallied into one entry give a
    // single row with amount 3.
    for (const ItemData& item : _items)
        if (item.type == eItemType::equip)
            NetworkMgr::InsertLogEquipGacha(item.id, Format("{0}개 획득", item.amount), _how, eItemType::none, 0);
    // A price of 0 goes out with the type none.
    const eItemType priceType = _dia > 0 ? eItemType::dia : eItemType::none;
    GameReportMgr::ItemChangeInfos(_items, eFlowType::in, eItemChangeType::gacha, _content, _content, priceType, _dia);
}

void SummonReport::LevelRewarded(const std::vector<ItemData>& _items, int _lv)
{
    // Level 3 gives EquipGachaLvReward_3, which both reports share.
    const std::string content = Format("EquipGachaLvReward_{0}", _lv);
    GameReportMgr::VMoneyChangeInfos(_items, eFlowType::in, eMoneyChangeType::mission_reward, content);
    GameReportMgr::ItemChangeInfos(_items, eFlowType::in, eItemChangeType::mission_reward, content, content);
}

} // namespace Kel
