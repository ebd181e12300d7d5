/*
 * Stores, for each slot, how often it was rolled and the levels it gives to the growth stats. A
 * roll draws its gains by the weights for that slot and roll number. Changes to levels through
 * SetLv, Reset and FromRecord are passed on to PlayerGrowth, whose cached values depend on them,
 * whereas Set alone only stores.
 */
#include "game/character/growth/PlayerPotentiality.h"

#include "game/character/WeightedDraw.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/core/Util.h"
#include "game/data/Balance.h"

namespace Kel {

KEL_TABLE(PlayerPotentiality)
KEL_SAVED(PlayerPotentiality)

std::vector<PlayerPotentiality::Data> PlayerPotentiality::ToRecord()
{
    return ValuesOf(GetState().m_Datas);
}

void PlayerPotentiality::FromRecord(const std::vector<Data>& _records)
{
    GetState().m_Datas.clear();
    // Set is used rather than SetLv, so the growth stats are worked out once after all slots are
    // in.
    for (const Data& record : _records)
        if (record.slot >= 1 && record.slot <= MAX_SLOT_CNT)
            Set(record.slot, {record.slot, record.used_cnt, Util::ArrayCopy(record.lvs, MAX_STAT_CNT)});
    // The growth stats take the potentials in.
    PlayerGrowth::ResetStatValues();
}

PlayerPotentiality::Data PlayerPotentiality::Get(int _slot)
{
    const auto& datas = GetState().m_Datas;
    // An untouched slot reads as no rolls and all levels 0, without a record being created.
    return datas.contains(_slot) ? datas.at(_slot) : Data{.slot = _slot};
}

void PlayerPotentiality::Set(int _slot, Data _data)
{
    GetState().m_Datas[_slot] = std::move(_data);
}

void PlayerPotentiality::SetUsedCnt(int _slot, int _cnt)
{
    // Get returns a copy, so the change counts only once Set has written it back.
    Data data = Get(_slot);
    data.used_cnt = _cnt;
    Set(_slot, data);
}

int PlayerPotentiality::GetLv(int _slot, int _id)
{
    return std::min(Get(_slot).lvs.at(_id - 1), MAX_STAT_LV);
}

void PlayerPotentiality::SetLv(int _slot, int _id, int _lv)
{
    Data data = Get(_slot);
    data.lvs.at(_id - 1) = std::min(_lv, MAX_STAT_LV);
    Set(_slot, data);
    PlayerGrowth::ResetStatValue(_id);
}

int PlayerPotentiality::GetTotalLv(int _id)
{
    int total = 0;
    for (int slot = 1; slot <= MAX_SLOT_CNT; ++slot)
        total += GetLv(slot, _id);
    return total;
}

int PlayerPotentiality::GetRandomLv(int _slot, int _cnt)
{
    const Book& book = GetBook(_slot);
    const std::array chances{&book.chance_1, &book.chance_2, &book.chance_3, &book.chance_4};
    // An unrolled slot uses chance_1 and one rolled three times chance_4, which also serves any
    // higher count.
    return DrawWeighted(*chances[std::clamp(_cnt, 0, MAX_SLOT_LVUP_CNT - 1)]);
}

int PlayerPotentiality::GetLvupDragonDust(int /*_slot*/)
{
    return Balance::GetValue(eBalanceType::potentiality_open_dragon_dust);
}

void PlayerPotentiality::Roll(int _slot)
{
    // The count goes up after the loop, so all stats in one roll draw from the same weights. The
    // limit on rolls is left to the caller.
    for (int id = 1; id <= MAX_STAT_CNT; ++id)
        if (!IsMaxLv(_slot, id))
            AddLv(_slot, id, GetRandomLv(_slot, GetUsedCnt(_slot)));
    AddUsedCnt(_slot);
}

void PlayerPotentiality::Reset(int _slot)
{
    Set(_slot, {.slot = _slot});
    PlayerGrowth::ResetStatValues();
}

} // namespace Kel
