/*
 * Keeps experience and level for each weapon type, along with a cached sum of the stats that the
 * levels give. Set and FromRecord rebuild the sum, while SetExp can skip it because experience
 * does not enter into it. AddLv takes the cost off first and then goes through SetLv and Set,
 * which bring the sum, the frames and the missions up to date.
 */
#include "game/character/growth/WeaponMastery.h"

#include "game/character/appearance/PhotoFrame.h"
#include "game/missions/Mission.h"

namespace Kel {

KEL_TABLE(WeaponMastery)
KEL_SAVED(WeaponMastery)

const WeaponMastery::Book& WeaponMastery::GetBook(eEquipType _weaponType)
{
    return Table::GetBook(ToInt(_weaponType));
}

std::vector<WeaponMastery::Data> WeaponMastery::ToRecord()
{
    return ValuesOf(GetState().m_Datas);
}

void WeaponMastery::FromRecord(const std::vector<Data>& _records)
{
    auto& datas = GetState().m_Datas;
    datas.clear();
    // Records that are not for a weapon are dropped, and of two with the same id the later one
    // stays.
    for (const Data& record : _records)
        if (IsWeapon(record.id))
            datas[record.id] = record;
    ResetStatValues();
}

Event<eEquipType>& WeaponMastery::ExpChanged()
{
    return GetState().m_ExpChanged;
}

WeaponMastery::Data WeaponMastery::Get(eEquipType _id)
{
    const auto& datas = GetState().m_Datas;
    // A weapon without a record reads as level 0 with no experience, and reading it does not
    // create one.
    return datas.contains(_id) ? datas.at(_id) : Data{_id, 0, 0};
}

void WeaponMastery::Set(eEquipType _id, Data _data)
{
    _data.lv = std::min(_data.lv, GetMaxLv(_id));
    GetState().m_Datas[_id] = std::move(_data);
    ResetStatValues();
    IsDirty = true;
}

void WeaponMastery::SetExp(eEquipType _id, const BigInteger& _exp)
{
    // Runs for every kill, and so leaves the stats alone.
    GetState().m_Datas[_id] = {_id, _exp, GetLv(_id)};
    ExpChanged().Raise(_id);
    IsDirty = true;
}

BigInteger WeaponMastery::GetNeedExp(eEquipType _id, int _lv)
{
    // The cost grows by one threshold per level: with a threshold of 100, leaving level 0 takes
    // 100 and leaving level 4 takes 500.
    return BigInteger(GetBook(_id).lvup_exp_threshold) * (_lv + 1);
}

int WeaponMastery::GetHighestLv()
{
    int highest = 0;
    for (const eEquipType weaponType : WEAPON_TYPES)
        highest = std::max(highest, GetLv(weaponType));
    return highest;
}

void WeaponMastery::SetLv(eEquipType _id, int _lv)
{
    Set(_id, {_id, GetExp(_id), _lv});

    // Read back because Set may have held _lv to the maximum.
    const int lv = GetLv(_id);
    if (PhotoFrame::SetOpenCondition(Offset(ePhotoFrameOpenType::scythe_mastery_lv, ToInt(_id) - 1), lv))
        PhotoFrame::Save(true);
    Mission::SetProgress(eMissionType::weapon_mastery_lv_reached, lv);
    Mission::Save(true);
}

void WeaponMastery::AddLv(eEquipType _id)
{
    const int lv = GetLv(_id);
    // This raises ExpChanged while the level is still the old one.
    AddExp(_id, -GetNeedExp(_id, lv));
    SetLv(_id, lv + 1);
}

BigInteger WeaponMastery::GetStatValue(eStatType _statType)
{
    return GetState().m_StatValues.Get(_statType);
}

void WeaponMastery::ResetStatValues()
{
    GetState().m_StatValues = SumRecords();
}

StatTally WeaponMastery::SumRecords()
{
    StatTally sums;
    for (const auto& [id, data] : GetState().m_Datas)
        sums.Add(GetBook(id).statType, GetValue(id));
    return sums;
}

} // namespace Kel
