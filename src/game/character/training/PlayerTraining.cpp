/*
 * Holds the training ground's saved state and reads its trials from a table. A new score goes into
 * the weapon's history, the history feeds the weapon's best record, and DailyRegistry copies that
 * best into the registered one. The lists have fixed sizes that FromRecord sets, and the accessors
 * index them with at(), so a load or Clear has to come before the other calls.
 */
#include "game/character/training/PlayerTraining.h"

#include "game/core/Util.h"
#include "game/data/User.h"

namespace Kel {

KEL_TABLE(PlayerTraining)
KEL_SAVED(PlayerTraining)

namespace {

int IndexOf(eEquipType _weaponType)
{
    return ToInt(_weaponType) - 1;
}

int IndexOf(eEquipType _weaponType, int _order)
{
    // Weapon type 2 with order 3 gives 1 * 10 + 3 - 1 = 12, the third place in the second block of
    // ten.
    return IndexOf(_weaponType) * PlayerTraining::MAX_RECORD_CNT + _order - 1;
}

void KeepHigher(PlayerTraining::Record& _kept, const PlayerTraining::Record& _other)
{
    // The strict comparison keeps the older record when scores are equal.
    if (_kept.score < _other.score)
        _kept = _other;
}

} // namespace

void PlayerTraining::Derive(Book& _book)
{
    _book.intGoal = BigInteger::Parse(_book.goal);
    _book.rewardType = ParseEnum<eItemType>(_book.reward_type).value_or(eItemType::none);
}

void PlayerTraining::CheckBook(const Book& _book)
{
    TableInfo::Expect(_book.intGoal > 0, "a goal above 0");
    TableInfo::Expect(_book.rewardType != eItemType::none, "a kind of item in reward_type");
}

PlayerTraining::SaveData PlayerTraining::ToRecord()
{
    return GetData();
}

void PlayerTraining::FromRecord(SaveData _record)
{
    _record.arr_rewarded = Util::ArrayCopy(_record.arr_rewarded, MAX_BOOK_CNT());
    // An older or empty save may hold shorter lists. Missing places become empty records with
    // score 0, which the lookups and comparisons can work with.
    _record.arr_regist.resize(WEAPON_TYPES.size());
    _record.arr_best.resize(WEAPON_TYPES.size());
    _record.arr_history.resize(WEAPON_TYPES.size() * MAX_RECORD_CNT);
    GetData() = std::move(_record);
    // Raises a stored best that lies below the history; it never lowers one.
    for (const eEquipType weaponType : WEAPON_TYPES)
        CheckBestRecord(weaponType);
}

void PlayerTraining::Clear()
{
    RecordChanged().Clear();
    FromRecord({});
}

Event<>& PlayerTraining::RecordChanged()
{
    return GetState().m_RecordChanged;
}

void PlayerTraining::AddRecord(eEquipType _weaponType, const BigInteger& _score)
{
    // From the place that the new record takes, each one hands its predecessor on to the next.
    Record carried{_weaponType, _score, User::GetRankingExtraData(_weaponType)};
    bool isEntered = false;
    for (int order = 1; order <= MAX_RECORD_CNT; ++order) {
        Record& stored = GetData().arr_history.at(IndexOf(_weaponType, order));
        // A new 70 among 90, 70 and 50 passes the equal 70 and takes third place, and the 50 moves
        // to fourth. What is still carried after the last place drops out. A score of 0 never
        // enters, since empty places hold 0 too.
        isEntered |= stored.score < _score;
        if (isEntered)
            std::swap(stored, carried);
    }
    CheckBestRecord(_weaponType);
    RecordChanged().Raise();
}

PlayerTraining::Record PlayerTraining::GetRecord(eEquipType _weaponType, int _order)
{
    return GetData().arr_history.at(IndexOf(_weaponType, _order));
}

PlayerTraining::Record PlayerTraining::GetBestRecord(eEquipType _weaponType)
{
    return GetData().arr_best.at(IndexOf(_weaponType));
}

PlayerTraining::Record PlayerTraining::GetBestRecord()
{
    Record best;
    for (const Record& record : GetData().arr_best)
        KeepHigher(best, record);
    return best;
}

PlayerTraining::Record PlayerTraining::GetRegistRecord(eEquipType _weaponType)
{
    return GetData().arr_regist.at(IndexOf(_weaponType));
}

int PlayerTraining::GetRemainDailyRegistryCount(int& _maxCnt)
{
    _maxCnt = MAX_DAILY_REGIST_CNT;
    return MAX_DAILY_REGIST_CNT - GetData().daily_registry_cnt;
}

void PlayerTraining::DailyRegistry(eEquipType _weaponType)
{
    ++GetData().daily_registry_cnt;
    // The count rises even if the best record does not beat the registered one. The daily limit is
    // not checked here, so callers ask GetRemainDailyRegistryCount first.
    KeepHigher(GetData().arr_regist.at(IndexOf(_weaponType)), GetBestRecord(_weaponType));
}

void PlayerTraining::ResetDaily()
{
    GetData().daily_registry_cnt = 0;
}

bool PlayerTraining::IsRewarded(int _lv)
{
    // Levels count from 1; level 0, free training, has no place here and would make at() throw.
    return GetData().arr_rewarded.at(_lv - 1);
}

void PlayerTraining::SetRewarded(int _lv)
{
    GetData().arr_rewarded.at(_lv - 1) = true;
}

ItemData PlayerTraining::GetRewardItem(int _lv)
{
    return {GetBook(_lv).rewardType, GetBook(_lv).reward_amount};
}

PlayerTraining::SaveData& PlayerTraining::GetData()
{
    return GetState().m_SaveData;
}

void PlayerTraining::CheckBestRecord(eEquipType _weaponType)
{
    for (int order = 1; order <= MAX_RECORD_CNT; ++order)
        KeepHigher(GetData().arr_best.at(IndexOf(_weaponType)), GetRecord(_weaponType, order));
}

} // namespace Kel
