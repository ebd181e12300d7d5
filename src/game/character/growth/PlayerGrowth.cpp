/*
 * Keeps the levels of the growth stats and caches what each gives to its stat. The worth of a
 * level is not fixed: it also depends on the player's level and on potentiality, which live
 * elsewhere. Whoever changes either must therefore have the cached values worked out again through
 * ResetStatValue or ResetStatValues.
 */
#include "game/character/growth/PlayerGrowth.h"

#include "game/character/growth/PlayerPotentiality.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/dungeons/Dungeon.h"

namespace Kel {

KEL_TABLE(PlayerGrowth)
KEL_SAVED(PlayerGrowth)

namespace {

constexpr float POTENTIAL_PER_PLAYER_LV = 0.001f;

} // namespace

std::vector<PlayerGrowth::Data> PlayerGrowth::ToRecord()
{
    return ValuesOf(GetState().m_Datas);
}

void PlayerGrowth::FromRecord(const std::vector<Data>& _records)
{
    GetState().m_Datas = Data::Index(_records, MAX_BOOK_CNT());
    ResetStatValues();
}

std::string PlayerGrowth::GetName(int _id)
{
    return Localize::Get(GetBook(_id).name_id);
}

int64_t PlayerGrowth::GetLv(int _id)
{
    const auto& datas = GetState().m_Datas;
    return datas.contains(_id) ? datas.at(_id).lv : 0;
}

int64_t PlayerGrowth::GetTotalLv()
{
    int64_t total = 0;
    for (const auto& [id, data] : GetState().m_Datas)
        total += data.lv;
    return total;
}

void PlayerGrowth::SetLv(int _id, int64_t _lv)
{
    GetState().m_Datas[_id] = {_id, _lv};
    ResetStatValue(_id);
}

void PlayerGrowth::Reset()
{
    Clear();
    ResetStatValues();
}

float PlayerGrowth::GetLvupValue(int _id)
{
    const Book& book = GetBook(_id);
    // Potentiality holds levels for the first five stats only, and asking it for a higher id would
    // run past its list.
    if (_id > PlayerPotentiality::MAX_STAT_CNT)
        return book.base_value;

    // Potentiality counts from the level that opens the dungeon where its dust is found.
    const int levelsSinceOpen = std::max(User::GetLv() - Dungeon::GetBook(eDungeonType::dragon_nest).open_lv, 0);
    // With base 1, weight 2, player level 300, a dungeon opening at 100 and 10 potentiality
    // levels, this gives 1 + 2 * (200 * 0.001) * 10 = 5. Up to the opening level it is the base
    // alone.
    return book.base_value +
           book.lvup_value * (levelsSinceOpen * POTENTIAL_PER_PLAYER_LV) * PlayerPotentiality::GetTotalLv(_id);
}

void PlayerGrowth::ResetStatValue(int _id)
{
    const BigInteger value = GetValue(_id, GetLv(_id));
    GetState().m_StatValues.Set(GetBook(_id).statType, value);
}

void PlayerGrowth::ResetStatValues()
{
    // Runs over ids rather than records, so that a stat without a record is set to its value at
    // level 0 and keeps no old share.
    for (int id = 1; id <= MAX_BOOK_CNT(); ++id)
        ResetStatValue(id);
}

BigInteger PlayerGrowth::GetStatValue(eStatType _statType)
{
    return GetState().m_StatValues.Get(_statType);
}

StatTally PlayerGrowth::SumRecords()
{
    StatTally sums;
    for (int id = 1; id <= MAX_BOOK_CNT(); ++id)
        sums.Add(GetBook(id).statType, GetValue(id, GetLv(id)));
    return sums;
}

} // namespace Kel
