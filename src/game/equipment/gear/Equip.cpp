/*
 * Holds the item catalogue and the player's state: copies, open types and mounted slots.
 * FromRecord tidies a loaded record, fills the weapon slots and only then rebuilds the stats and
 * the sets. After that the setters write the state, mark it dirty and reset the cached stats where
 * the change can affect them. SetCount ends by raising CountChanged, by which lists redraw their
 * rows.
 */
#include "game/equipment/gear/Equip.h"

#include "game/character/appearance/PhotoFrame.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/equipment/sets/EquipSet.h"
#include "game/missions/Mission.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/missions/contents/eContentsType.h"
#include "game/missions/eMissionType.h"

namespace Kel {

KEL_TABLE(Equip)
KEL_SAVED(Equip)

namespace {

// A type's name has the text id 600 plus its number, so type 2 reads text 602.
constexpr int TEXT_TYPE_BASE = 600;

/// Names that are no stat are skipped, and one that stands twice counts once.
std::vector<eStatType> ParseStatTypes(std::string_view _cell)
{
    std::vector<eStatType> types;
    for (const std::string_view name : Split(_cell, ",")) {
        const std::optional<eStatType> type = ParseEnum<eStatType>(Trim(name));
        if (type && std::ranges::count(types, *type) == 0)
            types.push_back(*type);
    }
    return types;
}

} // namespace

void Equip::Derive(Book& _book)
{
    _book.arr_mount_statType = ParseStatTypes(_book.mount_stat_type);
    _book.arr_own_statType = {ParseStatTypes(_book.own_stat_type_1), ParseStatTypes(_book.own_stat_type_2),
                              ParseStatTypes(_book.own_stat_type_3)};
}

void Equip::CheckBook(const Book& _book)
{
    for (const auto& cell :
         {_book.mount_stat_type, _book.own_stat_type_1, _book.own_stat_type_2, _book.own_stat_type_3})
        FromText<std::vector<eStatType>>(cell);
    // Merging finds the next item as id + 1, so a gap after an item that is not the last would
    // send its copies to an id without a row.
    TableInfo::Expect(IsLast(_book.id) || GetBooks().Contains(_book.id + 1), "consecutive ids along the chain");
    // With 0, GetEnableMergeCount would return 0 and the item could never be merged.
    TableInfo::Expect(_book.merge_cnt > 0, "a merge count above 0");
}

Equip::SaveData Equip::ToRecord()
{
    const State& state = GetState();
    return {state.isOpens, state.mountIds, state.m_Datas.ToVector()};
}

void Equip::FromRecord(const SaveData& _record)
{
    State& state = GetState();
    // Both lists need an entry for each type, even from the empty record that Clear passes,
    // because they are indexed by type from here on.
    state.isOpens = Util::ArrayCopy(_record.is_opens, ToInt(eEquipType::max));
    // Accessories are open from the start. This has to follow the copy, which would overwrite it.
    state.isOpens[ToInt(eEquipType::acc)] = true;
    state.mountIds = Util::ArrayCopy(_record.mount_ids, ToInt(eEquipType::max));
    // An item that the table has lost is dropped, and a slot that holds none of its type takes the first item again.
    for (int type = 0; type < std::ssize(state.mountIds); ++type) {
        const int id = state.mountIds[type];
        if (id > 0 && (!GetBooks().Contains(id) || ToInt(GetEquipType(id)) != type))
            state.mountIds[type] = 0;
    }
    state.m_Datas = KnownRecords<Equip>(_record.datas);
    // Needs the records in place, since it asks which items are owned. The reset after it is
    // needed even if it changes nothing, because the lines above write the state directly.
    CheckBaseWeapon();
    ResetStatValue();
    EquipSet::CheckOpen();
}

void Equip::Clear()
{
    Saved::Clear();
    // Loading an empty record gives a new player the open accessories, the first weapon and the
    // filled slots.
    FromRecord({});
}

void Equip::CheckBaseWeapon()
{
    for (const eEquipType type : WEAPON_TYPES) {
        const int id = GetId(type, ToInt(eRank::normal), 1);
        // Only the chosen weapon type gets a copy; the other slots below may receive an item that
        // is not owned yet. An item whose copies were all merged away still has its record, so it
        // is not given again.
        if (type == User::GetWeaponType(false) && !IsOpen(id))
            AddCount(id, 1);
        if (GetMountID(type) <= 0)
            SetMountID(type, id);
    }
}

Event<eEquipType>& Equip::TypeOpened()
{
    return GetState().m_TypeOpened;
}

Event<int>& Equip::CountChanged()
{
    return GetState().m_CountChanged;
}

const Equip::Book& Equip::GetBook(int _id)
{
    return GetBooks().Get(_id);
}

std::vector<int> Equip::GetListIds(eEquipType _type)
{
    // Keeps the order of the table. IsLast depends on this, as it takes the last id collected for
    // the end of the chain.
    std::vector<int> ids;
    for (const auto& [id, book] : GetBooks())
        if (GetEquipType(id) == _type)
            ids.push_back(id);
    return ids;
}

int Equip::GetId(eEquipType _type, int _rank, int _star)
{
    for (const auto& [id, book] : GetBooks())
        if (GetEquipType(id) == _type && book.rank == _rank && book.star == _star)
            return id;
    return 0;
}

bool Equip::IsLast(int _id)
{
    const std::vector<int> chain = GetListIds(GetEquipType(_id));
    return !chain.empty() && chain.back() == _id;
}

std::string Equip::GetTypeName(eEquipType _type)
{
    return Localize::Get(TEXT_TYPE_BASE + ToInt(_type));
}

std::string Equip::GetName(int _id)
{
    return Localize::Get(GetBook(_id).name_id);
}

std::string Equip::GetRankAndName(int _id)
{
    return Global::GetStrRankAndName(static_cast<eRank>(GetBook(_id).rank), GetName(_id));
}

bool Equip::IsOpen(int _id)
{
    return GetState().m_Datas.Contains(_id);
}

int64_t Equip::GetCount(int _id)
{
    return GetState().m_Datas.Get(_id).cnt;
}

void Equip::SetCount(int _id, int64_t _count)
{
    // Asked before the edit, after which the item has a record and would always look owned.
    const bool isNew = !IsOpen(_id);
    GetState().m_Datas.Edit(_id).cnt = _count;
    IsDirty = true;
    // The owned stats depend on the level and not on the number of copies, so further copies leave
    // the totals as they are.
    if (isNew) {
        EquipSet::CheckOpen();
        ResetStatValue();
    }
    CountChanged().Raise(_id);
}

void Equip::AddCount(int _id, int64_t _delta)
{
    // Adds in BigInteger, where the sum cannot overflow, and then clamps: one more copy on
    // INT64_MAX stays at INT64_MAX.
    SetCount(_id, std::clamp<BigInteger>(BigInteger(GetCount(_id)) + _delta, INT64_MIN, INT64_MAX).ToLong());
    const auto rank = static_cast<eRank>(GetBook(_id).rank);
    // Only gains count, and only for ranks from rare to legendary. Rare gives offset 0, and each
    // higher rank the mission after it.
    if (_delta > 0 && rank >= eRank::rare && rank <= eRank::legendary)
        Mission::AddProgress(Offset(eMissionType::get_rare_equip, ToInt(rank) - ToInt(eRank::rare)), _delta);
}

bool Equip::IsOpenEquipType(eEquipType _type)
{
    return GetState().isOpens.at(ToInt(_type));
}

void Equip::SetOpenEquipType(eEquipType _type)
{
    GetState().isOpens.at(ToInt(_type)) = true;
    IsDirty = true;
    // An owned item already in the slot starts to add its mount stats once the type is open.
    ResetStatValue();
    if (!IsWeapon(_type))
        return;
    PhotoFrame::AddOpenCondition(Offset(ePhotoFrameOpenType::scythe_open, ToInt(_type) - 1));
    PhotoFrame::Save(true);
    ContentsMap::CheckOpen(eContentsOpenType::weapon, true);
    // Raised last, so listeners find the type open and the stats up to date.
    TypeOpened().Raise(_type);
}

int Equip::CountLockedWeaponTypes()
{
    // Passes each weapon type to IsOpenEquipType and counts the answers that are false.
    return std::ranges::count(WEAPON_TYPES, false, &IsOpenEquipType);
}

int Equip::GetMountID(eEquipType _type)
{
    return GetState().mountIds.at(ToInt(_type));
}

void Equip::SetMountID(eEquipType _type, int _id)
{
    GetState().mountIds.at(ToInt(_type)) = _id;
    IsDirty = true;
    ResetStatValue();
}

bool Equip::IsMounted(int _id)
{
    // Compares with the slot of the item's own type: id 203 with slot 2. Ownership is not asked,
    // so an unowned item that fills a slot counts as mounted too.
    return GetMountID(GetEquipType(_id)) == _id;
}

} // namespace Kel
