/*
 * Keeps the level of each ability and, beside it, a cached share for the stat it raises, so that
 * GetStatValue is a plain lookup. SetLv and FromRecord both pass through SetStatData, which keeps
 * the cache in step with the levels. Prices and values are worked out on demand from the table row
 * and the level.
 */
#include "game/character/growth/PlayerAbility.h"

#include "engine/device/DeviceStore.h"
#include "game/core/Localize.h"

namespace Kel {

KEL_TABLE(PlayerAbility)
KEL_SAVED(PlayerAbility)

namespace {

constexpr std::string_view LVUP_STEP_KEY = "PlayerAbilityLvupStep";

// Each ability has a price curve of its own; the three before these share one.
constexpr int ID_CRITICAL = 4;
constexpr int ID_CRITICAL_CHANCE = 5;
constexpr int ID_DEADLY_STRIKE = 6;

} // namespace

void PlayerAbility::CheckBook(const Book& _book)
{
    ExpectStatType(_book.stat_type);
    // GetLvupValue falls back on the first value, so an empty list would make it throw.
    TableInfo::Expect(!_book.lvup_value.empty(), "a value in lvup_value");
    TableInfo::Expect(_book.open_limit_id <= MAX_BOOK_CNT(), "an ability in open_limit_id");
}

std::vector<PlayerAbility::Data> PlayerAbility::ToRecord()
{
    return ValuesOf(GetState().m_Datas);
}

void PlayerAbility::FromRecord(const std::vector<Data>& _records)
{
    State& state = GetState();
    state.m_Datas = Data::Index(_records, MAX_BOOK_CNT());
    // Emptied first, because the loop below sets shares only for abilities that have a record, and
    // the others would keep their old ones.
    state.m_StatValues = StatTally{};
    for (const auto& [id, data] : state.m_Datas)
        SetStatData(id, data.lv);
}

std::string PlayerAbility::GetName(int _id)
{
    return Localize::Get(GetBook(_id).name_id);
}

int PlayerAbility::GetLvupStep()
{
    return DeviceStore::GetInt(LVUP_STEP_KEY);
}

void PlayerAbility::SetLvupStep(int _step)
{
    DeviceStore::SetInt(LVUP_STEP_KEY, _step);
}

int PlayerAbility::GetAddLvByStep()
{
    constexpr std::array LEVELS_BY_STEP{1, 10, 100};
    // A stored step outside the list is held to its ends: 7 counts as 2 and buys 100 levels.
    return LEVELS_BY_STEP[std::clamp<int>(GetLvupStep(), 0, LEVELS_BY_STEP.size() - 1)];
}

int64_t PlayerAbility::GetNextAddLv(int _id)
{
    // With a maximum of 250, level 245 and a step of 10, this gives 5. At the maximum it gives 0.
    return std::clamp<int64_t>(GetBook(_id).max_lv - GetLv(_id), 0, GetAddLvByStep());
}

int64_t PlayerAbility::GetLv(int _id)
{
    const auto& datas = GetState().m_Datas;
    return datas.contains(_id) ? datas.at(_id).lv : 0;
}

bool PlayerAbility::IsLocked(int _id)
{
    const int limitId = GetBook(_id).open_limit_id;
    // A limit id below 1 means that no other ability has to come first.
    return limitId >= 1 && !IsMaxLv(limitId);
}

void PlayerAbility::SetLv(int _id, int64_t _lv)
{
    const int64_t lv = std::min(_lv, GetBook(_id).max_lv);
    GetState().m_Datas[_id] = {_id, lv};
    SetStatData(_id, lv);
}

BigInteger PlayerAbility::GetLvupGold(int _id, int64_t _addLv)
{
    const int64_t lv = GetLv(_id);
    BigInteger gold;
    // Each level has its own price: 3 levels from level 7 cost the prices at 7, 8 and 9 together.
    for (int64_t i = 0; i < _addLv; ++i)
        gold += GetLvupNeedGold(_id, lv + i);
    return gold;
}

BigInteger PlayerAbility::GetValue(int _id, int64_t _lv)
{
    return GetLinearStat(_lv, GetLvupValue(_id, _lv));
}

BigInteger PlayerAbility::GetStatValue(eStatType _statType)
{
    return GetState().m_StatValues.Get(_statType);
}

float PlayerAbility::GetLvupValue(int _id, int64_t _lv)
{
    const Book& book = GetBook(_id);
    // Brackets must be in ascending order. With ranges 0, 100, 200 and values 1, 2, 3, level 150
    // reaches two brackets and gets 2. A level below the first bracket gets the first value, and
    // the shorter list sets the limit if the lengths differ.
    const size_t bracketCnt = std::min(book.lvup_range.size(), book.lvup_value.size());
    size_t reached = 0;
    while (reached < bracketCnt && book.lvup_range[reached] <= _lv)
        ++reached;
    return book.lvup_value.at(reached > 0 ? reached - 1 : 0);
}

BigInteger PlayerAbility::GetLvupNeedGold(int _id, int64_t _lv)
{
    // The first three abilities start from 2, because their curve would give 0 at l = 1. At level
    // 0, l = 2 and the price is 0 + 0 + 2 - 1 = 1, as the divisions drop fractions.
    const BigInteger l = _lv + (_id < ID_CRITICAL ? 2 : 1);
    const BigInteger l2 = l * l;
    const BigInteger l3 = l2 * l;
    const BigInteger l4 = l3 * l;

    if (_id < ID_CRITICAL)
        return l4 / 100'000'000 + l3 / 10'000 + l2 / 2 - l / 2;
    if (_id == ID_CRITICAL)
        return (l4 / 10'000 + 10 * l2 + 10 * l) / 20;
    if (_id == ID_CRITICAL_CHANCE)
        return l4;
    if (_id == ID_DEADLY_STRIKE)
        return l4 * l / 2'000 + 98 * l3;
    return l4 * l;
}

void PlayerAbility::SetStatData(int _id, int64_t _lv)
{
    // The share is replaced, not added to, so each stat may belong to one ability only; a second
    // one would overwrite it.
    GetState().m_StatValues.Set(GetBook(_id).statType, GetValue(_id, _lv));
}

StatTally PlayerAbility::SumRecords()
{
    StatTally sums;
    for (const auto& [id, data] : GetState().m_Datas)
        sums.Add(GetBook(id).statType, GetValue(id, data.lv));
    return sums;
}

} // namespace Kel
