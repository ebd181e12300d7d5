/*
 * Keeps which costumes are owned, worn and in use, and the stats they grant. Derive prepares the
 * table's rows; FromRecord restores the saved state, repairs it and builds two cached sums, one
 * for owned costumes and one for those in use. Each setter that affects a sum rebuilds it at once,
 * so GetStatValue only has to add the two.
 */
#include "game/character/appearance/Costume.h"

#include "game/core/Util.h"
#include "game/data/Stat.h"

namespace Kel {

KEL_TABLE(Costume)
KEL_SAVED(Costume)

namespace {

/// Saved choices by weapon, with the basic costume wherever they name no owned costume of that weapon.
std::vector<int> MendChoices(const std::vector<int>& _saved)
{
    // Indexed by the weapon type's number, hence the length taken from the enum's max.
    std::vector<int> ids = Util::ArrayCopy(_saved, ToInt(eEquipType::max));
    for (const eEquipType weaponType : WEAPON_TYPES) {
        int& id = ids[ToInt(weaponType)];
        // IsOpen reads the live records, not the save being loaded, so those must already be in
        // the state.
        if (Costume::GetBooks().Get(id).type != weaponType || !Costume::IsOpen(id))
            id = Costume::GetBaseID(weaponType);
    }
    return ids;
}

} // namespace

void Costume::Derive(Book& _book)
{
    _book.ownStatType = ParseStatType(_book.own_stat_type);
    _book.intOwnStatVal = Stat::ConvertStatValue(_book.own_stat_val);
    _book.mountStatType = ParseStatType(_book.mount_stat_type);
    _book.intMountStatVal = Stat::ConvertStatValue(_book.mount_stat_val);
    _book.priceType = ParseEnum<eItemType>(_book.price_type).value_or(eItemType::none);
}

void Costume::CheckBook(const Book& _book)
{
    ExpectStatType(_book.own_stat_type);
    ExpectStatType(_book.mount_stat_type);
    // Id 203 belongs to weapon type 2, since 203 / 100 is 2.
    TableInfo::Expect(_book.id / 100 == ToInt(_book.type), "an id that begins with the weapon type");
    // The first costume of a weapon is never bought, so it may lack a price.
    TableInfo::Expect(GetOrder(_book.id) == 1 || IsPriceTypeInapp(_book.id) || _book.priceType != eItemType::none,
                      "a price");
}

Costume::SaveData Costume::ToRecord()
{
    const State& state = GetState();
    return {state.m_skinIds, state.m_usedIds, state.m_Datas.ToVector()};
}

void Costume::FromRecord(const SaveData& _record)
{
    State& state = GetState();
    // An empty save works too: the basic costumes are opened next, and every choice then falls
    // back to them.
    state.m_Datas = KnownRecords<Costume>(_record.datas);
    for (const eEquipType weaponType : WEAPON_TYPES)
        state.m_Datas.Edit(GetBaseID(weaponType)) = {GetBaseID(weaponType), true};
    // What is worn or used must be owned; the records come first.
    state.m_skinIds = MendChoices(_record.skin_ids);
    state.m_usedIds = MendChoices(_record.used_ids);
    // Both sums come last, because they read the records and the mended choices.
    ResetOwnStatValue();
    ResetMountStatValue();
}

int Costume::GetPortraitID(int _id)
{
    // Portraits go through all weapons for one costume number before the next, unlike GetIndex. Id
    // 203 gives twice the number of weapons, plus 2.
    return (GetOrder(_id) - 1) * std::ssize(WEAPON_TYPES) + ToInt(GetBook(_id).type);
}

std::vector<int> Costume::GetList(eEquipType _weaponType)
{
    std::vector<int> ids;
    for (const auto& [id, book] : GetBooks())
        if (book.type == _weaponType)
            ids.push_back(id);
    return ids;
}

std::string Costume::GetOwnDesc(int _id)
{
    return DescribeStat(GetBook(_id).ownStatType, GetBook(_id).own_stat_val);
}

std::string Costume::GetMountDesc(int _id)
{
    return DescribeStat(GetBook(_id).mountStatType, GetBook(_id).mount_stat_val);
}

Costume::Data Costume::Get(int _id)
{
    return GetState().m_Datas.Get(_id);
}

void Costume::SetOpen(int _id, bool _isOpen)
{
    // Number 1 stays open even when asked to close.
    GetState().m_Datas.Edit(_id) = {_id, _isOpen || GetOrder(_id) == 1};
    // The mount sum depends on the used ids alone, so it needs no rebuild here.
    ResetOwnStatValue();
}

int Costume::GetSkinID(eEquipType _weaponType)
{
    return GetState().m_skinIds.at(ToInt(_weaponType));
}

void Costume::SetSkinID(eEquipType _weaponType, int _id)
{
    // A skin grants nothing by being worn, so no sum changes.
    GetState().m_skinIds.at(ToInt(_weaponType)) = _id;
}

int Costume::GetUsedID(eEquipType _weaponType)
{
    return GetState().m_usedIds.at(ToInt(_weaponType));
}

void Costume::SetUsedID(eEquipType _weaponType, int _id)
{
    GetState().m_usedIds.at(ToInt(_weaponType)) = _id;
    ResetMountStatValue();
}

BigInteger Costume::GetStatValue(eStatType _statType)
{
    return GetState().m_OwnStatValues.Get(_statType) + GetState().m_MountStatValues.Get(_statType);
}

// Goes around both caches, so the result can be compared with them.
StatTally Costume::SumRecords()
{
    StatTally sums = SumOwnStatsOfOpen<Costume>(GetState().m_Datas);
    sums.Add(SumMountStats());
    return sums;
}

StatTally Costume::SumMountStats()
{
    StatTally sums;
    for (const eEquipType weaponType : WEAPON_TYPES) {
        // Takes one costume for each weapon, the used one; the worn skin plays no part.
        const Book& book = GetBook(GetUsedID(weaponType));
        sums.Add(book.mountStatType, book.intMountStatVal);
    }
    return sums;
}

void Costume::ResetOwnStatValue()
{
    GetState().m_OwnStatValues = SumOwnStatsOfOpen<Costume>(GetState().m_Datas);
}

void Costume::ResetMountStatValue()
{
    GetState().m_MountStatValues = SumMountStats();
}

} // namespace Kel
