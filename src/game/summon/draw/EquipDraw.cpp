/*
 * Draws equipment and adds it to the collection. For each piece a type is picked, then rank and
 * star are rolled from that type's odds, and the id is looked up from the three. Paid summons
 * start from Draw and report for themselves, while DrawFree also saves the missions and sends the
 * report.
 */
#include "game/summon/draw/EquipDraw.h"

#include "engine/records/Format.h"
#include "game/data/Chance.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/Mission.h"
#include "game/summon/Summon.h"
#include "game/summon/SummonReport.h"
#include "game/summon/draw/EquipGachaTable.h"

namespace Kel {

namespace {

int DrawOne(eEquipType _type)
{
    int rank = 0;
    int star = 0;
    // A setting level of 0 reads row 1 of the odds.
    EquipGachaTable::GetRandom(Summon::GetSettingLv(ToSummonGroup(_type)) + 1, rank, star);
    const int id = Equip::GetId(_type, rank, star);
    // Where no piece has the rolled rank and star, the type's rank 1, star 1 piece stands in.
    return id != 0 ? id : Equip::GetId(_type, 1, 1);
}

} // namespace

std::vector<int> EquipDraw::Draw(const std::vector<eEquipType>& _types, int _cnt)
{
    std::vector<int> ids;
    int accessories = 0;
    for (int i = 0; i < _cnt; ++i) {
        const eEquipType type = PickOne(_types);
        ids.push_back(DrawOne(type));
        // An id of 0 is not granted but stays in the list, so the result has _cnt entries.
        if (ids.back() != 0)
            Equip::AddCount(ids.back(), 1);
        accessories += type == eEquipType::acc;
    }

    Equip::Save(true);
    if (accessories > 0)
        Mission::AddProgress(eMissionType::accessories_summon, accessories);
    // Whatever is not an accessory counts as a weapon: 3 accessories among 10 leave 7.
    if (_cnt > accessories)
        Mission::AddProgress(eMissionType::weapon_summon, _cnt - accessories);
    return ids;
}

std::vector<int> EquipDraw::DrawFree(const std::vector<eEquipType>& _types, int _cnt)
{
    std::vector<int> ids = Draw(_types, _cnt);
    Mission::Save(true);
    SummonReport::Drawn(Tally(ids), Format("무료 소환 {0}회", _cnt), Format("FreeEquipGacha_{0}", _cnt), 0);
    return ids;
}

std::vector<ItemData> EquipDraw::Tally(const std::vector<int>& _ids, int _multiply)
{
    OrderedMap<int, int> counts;
    // With _multiply 3, the ids 7, 9, 7 give 6 of id 7 and 3 of id 9.
    for (const int id : _ids)
        counts[id] += _multiply;
    std::vector<ItemData> items;
    for (const auto& [id, count] : counts)
        items.emplace_back(eItemType::equip, id, count);
    return items;
}

std::vector<eEquipType> EquipDraw::GetOpenWeaponTypes()
{
    std::vector<eEquipType> types;
    std::copy_if(WEAPON_TYPES.begin(), WEAPON_TYPES.end(), std::back_inserter(types), &Equip::IsOpenEquipType);
    return types;
}

} // namespace Kel
