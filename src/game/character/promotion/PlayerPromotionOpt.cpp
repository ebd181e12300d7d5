/*
 * Stores one bonus for each pair of slot and rank, draws new ones, and adds up those of the slot
 * in use. SetOpt and SetLock touch the records only, while GetStatValue reads cached totals. After
 * options change, ResetStatValue must run before the totals reflect them; SetUsedSlot calls it by
 * itself.
 */
#include "game/character/promotion/PlayerPromotionOpt.h"

#include "game/character/promotion/PlayerPromotion.h"
#include "game/data/Balance.h"
#include "game/data/RecordMap.h"
#include "game/data/Stat.h"

namespace Kel {

KEL_TABLE(PlayerPromotionOpt)
KEL_SAVED(PlayerPromotionOpt)

namespace {

int KeyOf(int _slot, int _id)
{
    // Slot 2 with rank 7 gives 207, which FromRecord splits again by 100. A rank of 100 or more
    // would run into the keys of the next slot.
    return _slot * 100 + _id;
}

} // namespace

PlayerPromotionOpt::SaveData PlayerPromotionOpt::ToRecord()
{
    return {GetUsedSlot(), ValuesOf(GetState().m_Datas)};
}

void PlayerPromotionOpt::FromRecord(const SaveData& _record)
{
    // Accepts a record only if its id splits into an existing slot and rank: 201 is slot 2, rank
    // 1, while 401 fails on the slot and 200 on the rank.
    const auto isOption = [](const Data& _data) {
        const int slot = _data.id / 100;
        const int rank = _data.id % 100;
        return slot >= 1 && slot <= MAX_SLOT_CNT && rank >= 1 && rank <= PlayerPromotion::MAX_BOOK_CNT() &&
               _data.type < eStatType::max;
    };
    auto& datas = GetState().m_Datas;
    datas.clear();
    for (const Data& data : KnownRecords(_record.datas, isOption))
        datas[data.id] = data;
    // Must follow the loop, since it also rebuilds the totals from the records.
    // PlayerPromotion::FromRecord rebuilds them too, so they come out right whichever of the two
    // loads last.
    SetUsedSlot(_record.used_slot);
}

PlayerPromotionOpt::Data PlayerPromotionOpt::Get(int _slot, int _id)
{
    const int key = KeyOf(_slot, _id);
    const auto& datas = GetState().m_Datas;
    // Reading a missing bonus adds nothing to the map; it answers an unlocked, unrolled one that
    // already carries its key.
    return datas.contains(key) ? datas.at(key) : Data{.id = key};
}

void PlayerPromotionOpt::Set(int _slot, int _id, Data _data)
{
    GetState().m_Datas[KeyOf(_slot, _id)] = _data;
}

void PlayerPromotionOpt::GetOpt(int _slot, int _id, eStatType& _statType, int& _value, eRank& _rank)
{
    const Data data = Get(_slot, _id);
    _statType = data.type;
    _value = data.value;
    // The stored value is scaled up, so it is divided back before its grade is looked up. The
    // value handed to the caller stays scaled.
    _rank = static_cast<eRank>(GetStatOptionGrade(GetBooks(), data.type, data.value / Stat::BASE_MULTIPLY_UNIT));
}

void PlayerPromotionOpt::SetOpt(int _slot, int _id, eStatType _statType, int _value)
{
    // Keeps the lock as it was and scales the rolled value, so that a roll of 5 is stored as 5000.
    Set(_slot, _id, {KeyOf(_slot, _id), IsLock(_slot, _id), _statType, Stat::ConvertStatValue(_value).ToInt()});
}

void PlayerPromotionOpt::SetLock(int _slot, int _id, bool _isLock)
{
    Data data = Get(_slot, _id);
    data.is_lock = _isLock;
    Set(_slot, _id, data);
}

int PlayerPromotionOpt::GetUsedSlot()
{
    return GetState().m_usedSlot;
}

void PlayerPromotionOpt::SetUsedSlot(int _slot)
{
    // A slot out of range moves to the nearest valid one; the 0 of an empty SaveData becomes 1.
    GetState().m_usedSlot = std::clamp(_slot, 1, MAX_SLOT_CNT);
    ResetStatValue();
}

void PlayerPromotionOpt::GetRandom(eRank& _rank, eStatType& _statType, int& _value)
{
    const StatOptionRoll roll = DrawStatOption(GetBooks());
    _rank = static_cast<eRank>(roll.grade);
    _statType = roll.statType;
    _value = roll.value;
}

std::vector<int> PlayerPromotionOpt::GetResetableList(int _slot)
{
    std::vector<int> ids;
    // Runs to the current rank, so a rank cleared beyond a gap is left out.
    for (int id = 1; id <= PlayerPromotion::GetCurrOpenID(); ++id)
        if (!IsLock(_slot, id))
            ids.push_back(id);
    return ids;
}

BigInteger PlayerPromotionOpt::GetResetChip(int /*_slot*/, int _cnt)
{
    // With 10 ranks, a reroll of all 10 costs the base price once, and a reroll of 4 costs it 10 -
    // 4 + 1 = 7 times.
    return BigInteger(Balance::GetValue(eBalanceType::promotion_opt_reset_chip)) *
           (PlayerPromotion::MAX_BOOK_CNT() - _cnt + 1);
}

void PlayerPromotionOpt::ResetStatValue()
{
    GetState().m_StatValues = SumRecords();
}

StatTally PlayerPromotionOpt::SumRecords()
{
    StatTally sums;
    for (int id = 1; id <= PlayerPromotion::GetCurrOpenID(); ++id) {
        const Data data = Get(GetUsedSlot(), id);
        // A bonus not yet rolled has type none and value 0, so it adds nothing to a real stat.
        sums.Add(data.type, data.value);
    }
    return sums;
}

BigInteger PlayerPromotionOpt::GetStatValue(eStatType _statType)
{
    return GetState().m_StatValues.Get(_statType);
}

} // namespace Kel
