/*
 * Works out the stats, levels and merges of items from their table rows and owned records. The
 * stat totals are cached in the state: GetStatValue only reads them, and ResetStatValue replaces
 * them with a fresh sum. A change to a level, a mount, an open type or the set of owned items must
 * therefore be followed by a reset, or readers keep the old totals. Merge moves copies through
 * AddCount, which does that reset when an item is obtained for the first time.
 */
#include "game/equipment/gear/Equip.h"

#include "engine/records/Format.h"
#include "game/equipment/gear/EquipLvupPrice.h"
#include "game/equipment/treasures/Treasure.h"
#include "game/online/NetworkMgr.h"

namespace Kel {

namespace {

Equip::StatGroup MakeGroup(const std::vector<eStatType>& _types, int _lv, float _base, float _add, float _threshold)
{
    Equip::StatGroup group{.types = _types};
    group.data.Set(_lv, _base, _add, _threshold);
    return group;
}

void AddGroup(StatTally& _sums, const Equip::StatGroup& _group)
{
    for (const eStatType type : _group.types)
        _sums.Add(type, _group.data.GetValue());
}

/// For the game log.
std::string DescribeMerge(int _id, int64_t _count)
{
    if (Equip::IsLast(_id))
        return Format("룬 {0}개 획득", _count);
    const Equip::Book& result = Equip::GetBook(_id + 1);
    return Format("{0} {1}성 {2}개 획득", NetworkMgr::GetRankNameKo(static_cast<eRank>(result.rank)), result.star,
                  _count);
}

} // namespace

Equip::StatGroup Equip::GetMountStatData(int _id)
{
    const Book& book = GetBook(_id);
    return MakeGroup(book.arr_mount_statType, GetLv(_id), book.mount_stat_base_val, book.mount_stat_add_val,
                     book.mount_stat_add_threshold);
}

std::array<Equip::StatGroup, Equip::OWN_GROUP_CNT> Equip::GetOwnStatData(int _id)
{
    const Book& book = GetBook(_id);
    const auto& types = book.arr_own_statType;
    const int lv = GetLv(_id);
    return {MakeGroup(types[0], lv, book.own_stat_base_val_1, book.own_stat_add_val_1, book.own_stat_add_threshold_1),
            MakeGroup(types[1], lv, book.own_stat_base_val_2, book.own_stat_add_val_2, book.own_stat_add_threshold_2),
            MakeGroup(types[2], lv, book.own_stat_base_val_3, book.own_stat_add_val_3, book.own_stat_add_threshold_3)};
}

BigInteger Equip::GetStatValue(eStatType _statType)
{
    return GetState().m_StatValues.Get(_statType);
}

void Equip::ResetStatValue()
{
    GetState().m_StatValues = SumRecords();
}

StatTally Equip::SumRecords()
{
    StatTally sums;
    for (const auto& [id, data] : GetState().m_Datas)
        for (const StatGroup& group : GetOwnStatData(id))
            AddGroup(sums, group);
    // This comes on top of the owned share above. A slot can hold an item that is not owned, since
    // CheckBaseWeapon fills the empty ones, so both the type and the item are checked.
    for (eEquipType type = eEquipType::scythe; type < eEquipType::max; type = Offset(type, 1))
        if (IsOpenEquipType(type) && IsOpen(GetMountID(type)))
            AddGroup(sums, GetMountStatData(GetMountID(type)));
    return sums;
}

int Equip::GetLv(int _id)
{
    return GetState().m_Datas.Get(_id).lv;
}

int Equip::GetMaxLv(int _id)
{
    // The options follow the order of the equipment types: id 203 is type 2, which takes the
    // option one after add_max_lv_scythe.
    const eTreasureType option = Offset(eTreasureType::add_max_lv_scythe, ToInt(GetEquipType(_id)) - 1);
    return GetBook(_id).max_lv + Treasure::GetOptValue(option);
}

void Equip::SetLv(int _id, int _lv)
{
    const int lv = std::min(_lv, GetMaxLv(_id));
    GetState().m_Datas.Edit(_id).lv = lv;
    IsDirty = true;
    // Must follow the edit, because the sum reads the stored level.
    ResetStatValue();
}

BigInteger Equip::GetLvupGrowthStone(int _id)
{
    const Book& book = GetBook(_id);
    return EquipLvupPrice::GetPrice(book.rank, book.star, GetLv(_id));
}

int64_t Equip::GetEnableMergeCount(int _id)
{
    const int copies = GetBook(_id).merge_cnt;
    // Rounds down: 17 copies at 5 a merge give 3 merges and leave 2 copies. The empty row of an
    // unknown id has 0 here, which must not become a divisor.
    return copies > 0 ? GetCount(_id) / copies : 0;
}

bool Equip::Merge(int _id, int64_t _mergeCnt, Rewards& _rewards)
{
    // Tested before anything changes. It also keeps the product below from exceeding the copies
    // held.
    if (_mergeCnt <= 0 || _mergeCnt > GetEnableMergeCount(_id))
        return false;
    const int64_t spent = _mergeCnt * GetBook(_id).merge_cnt;
    AddCount(_id, -spent);
    if (IsLast(_id))
        _rewards[eItemType::rune] += _mergeCnt;
    else
        AddCount(_id + 1, _mergeCnt);
    NetworkMgr::InsertLogEquip(_id, DescribeMerge(_id, _mergeCnt), "합성", eItemType::none, spent);
    return true;
}

} // namespace Kel
