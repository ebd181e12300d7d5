/*
 * Keeps the player's profile in one shared state and turns it into the saved record and back.
 * Instance gives the live record by reference, so callers change it in place. The language and the
 * payment total live beside it and cross over only in ToRecord and FromRecord. The setters for
 * portrait and weapon raise their event after the write, so listeners read the new value.
 */
#include "game/data/User.h"

#include "engine/records/Format.h"
#include "game/character/appearance/Costume.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/equipment/gear/Equip.h"
#include "game/online/ranking/RankingExtraData.h"

namespace Kel {

KEL_SAVED(User)

User::Data User::ToRecord()
{
    // The record holds these two as text, which is refreshed only here; between saves the fields
    // may lag behind the live values.
    Instance().systemLanguage = ToName(systemLanguage());
    Instance().total_payment_amount = Format("{0:0.####}", TotalPaymentAmount());
    return Instance();
}

void User::FromRecord(Data _record)
{
    _record.arr_equip_merge_status = Util::ArrayCopy(_record.arr_equip_merge_status, MERGE_SWITCH_CNT);
    _record.arr_class_merge_status = Util::ArrayCopy(_record.arr_class_merge_status, MERGE_SWITCH_CNT);
    // Both texts have to be read before _record is moved from. One that does not parse leaves the
    // current language or total in place.
    SetSystemLanguage(ParseEnum<eLanguage>(_record.systemLanguage).value_or(systemLanguage()));
    TotalPaymentAmount() = TryParseDouble(_record.total_payment_amount).value_or(TotalPaymentAmount());
    Instance() = std::move(_record);
    // The potentials grow with the level, which a download may change.
    PlayerGrowth::ResetStatValues();
}

User::Data& User::Instance()
{
    return GetState().instance;
}

double& User::TotalPaymentAmount()
{
    return GetState().totalPaymentAmount;
}

eLanguage User::systemLanguage()
{
    return GetState().m_SystemLanguage;
}

void User::SetSystemLanguage(eLanguage _language)
{
    GetState().m_SystemLanguage = _language;
}

Event<>& User::PortraitChanged()
{
    return GetState().m_PortraitChanged;
}

Event<int>& User::LvChanged()
{
    return GetState().m_LvChanged;
}

Event<int>& User::StageCleared()
{
    return GetState().m_StageCleared;
}

Event<>& User::WeaponChanged()
{
    return GetState().m_WeaponChanged;
}

Event<>& User::DayChanged()
{
    return GetState().m_DayChanged;
}

int User::GetPortrait()
{
    // The floor of 1 is stored too, as GetPortraitToCostumeID counts portraits from 1.
    return Instance().portrait_id = std::max(Instance().portrait_id, 1);
}

void User::SetPortrait(int _id)
{
    Instance().portrait_id = _id;
    PortraitChanged().Raise();
}

int User::GetPortraitToCostumeID(int _id)
{
    // Portraits run through the weapons first; costumes are numbered by weapon in hundreds.
    constexpr int WEAPONS = WEAPON_TYPES.size();
    // The remainder picks the weapon and the quotient the costume within its hundred. With five
    // weapons, portrait 1 gives 101, 2 gives 201, 5 gives 501 and 6 gives 102.
    return (_id - 1) / WEAPONS + (_id - 1) % WEAPONS * 100 + 101;
}

std::string User::GetPortraitName(int _id)
{
    return Localize::Get(Costume::GetBook(GetPortraitToCostumeID(_id)).name_id);
}

bool User::IsOpenPortrait(int _id)
{
    return Costume::IsOpen(GetPortraitToCostumeID(_id));
}

RankingExtraData User::GetRankingExtraData(eEquipType _weaponType)
{
    return {GetLv(), GetPortrait(), PhotoFrame::GetUsedID(), Costume::GetSkinID(_weaponType),
            Equip::GetMountID(_weaponType)};
}

eEquipType User::GetWeaponType(bool _setting)
{
    int& type = Instance().weapon_type;
    // Relies on the weapons standing together in eEquipType, from scythe to gun. As type is a
    // reference, the replacement lands in the record, but WeaponChanged is not raised.
    if (_setting && (type < ToInt(eEquipType::scythe) || type > ToInt(eEquipType::gun)))
        type = ToInt(eEquipType::scythe);
    return static_cast<eEquipType>(type);
}

void User::SetWeaponType(eEquipType _weaponType)
{
    Instance().weapon_type = ToInt(_weaponType);
    WeaponChanged().Raise();
}

bool User::IsCompleteWeaponSelectIntroScene()
{
    if (Instance().weapon_type > 0)
        return true;
    const auto open = std::find_if(WEAPON_TYPES.begin(), WEAPON_TYPES.end(), &Equip::IsOpenEquipType);
    if (open == WEAPON_TYPES.end())
        return false;
    // Goes through the setter so that the listeners of WeaponChanged hear of the choice.
    SetWeaponType(*open);
    return true;
}

} // namespace Kel
