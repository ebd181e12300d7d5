/*
 * Remembers which passive slots are open and which skill sits in each slot of a weapon's tray. The
 * open flags go by slot number alone and so are shared by all weapons and trays, while the mounted
 * skills are kept under an id made of weapon, tray and slot. GetSkill and SetSkill both ask the
 * flag first, so a closed slot reads as empty and takes nothing. Of the changes here, only
 * CheckOpen saves.
 */
#include "game/character/skills/SkillSlot.h"

#include "game/character/skills/Skill.h"
#include "game/core/Util.h"
#include "game/data/RecordMap.h"
#include "game/missions/Mission.h"
#include "game/missions/contents/ContentsMap.h"

namespace Kel {

KEL_SAVED(SkillSlot)

namespace {

const ContentsMap::Book& GetContents(int _slot)
{
    // Slot 3 is two past passive_slot_1, so the slots' contents types must stay consecutive and in
    // order.
    return ContentsMap::GetBook(Offset(eContentsType::passive_slot_1, _slot - 1));
}

} // namespace

SkillSlot::SaveData SkillSlot::ToRecord()
{
    return {GetState().m_isOpens, ValuesOf(GetState().m_Datas)};
}

void SkillSlot::FromRecord(const SaveData& _record)
{
    State& state = GetState();
    state.m_isOpens = Util::ArrayCopy(_record.is_opens, MAX_SLOT_CNT);
    const auto isSlot = [](const Data& _data) {
        // The id packs three numbers: 2103 is weapon 2, tray 1, slot 3. Ids with a part out of
        // range are not slots.
        const int weapon = _data.id / 1000;
        const int tray = _data.id / 100 % 10;
        const int slot = _data.id % 100;
        return weapon >= ToInt(eEquipType::scythe) && weapon <= ToInt(eEquipType::gun) && tray >= 1 &&
               tray <= MAX_TRAY_CNT && slot >= 1 && slot <= MAX_SLOT_CNT;
    };
    state.m_Datas.clear();
    // A skill that is not in the table becomes 0, which keeps the slot's record but empties it.
    for (const Data& data : KnownRecords(_record.datas, isSlot))
        state.m_Datas[data.id] = {data.id, Skill::GetBooks().Contains(data.skill_id) ? data.skill_id : 0};
}

Event<int>& SkillSlot::SlotOpened()
{
    return GetState().m_SlotOpened;
}

SkillSlot::Data SkillSlot::Get(eEquipType _weaponType, int _tray, int _slot)
{
    const int id = GetID(_weaponType, _tray, _slot);
    const auto& datas = GetState().m_Datas;
    // A slot without a record gets a fresh one with its id filled in; reading does not add it to
    // the map.
    return datas.contains(id) ? datas.at(id) : Data{.id = id};
}

void SkillSlot::Set(eEquipType _weaponType, int _tray, int _slot, Data _data)
{
    GetState().m_Datas[GetID(_weaponType, _tray, _slot)] = _data;
}

bool SkillSlot::IsOpen(int _slot)
{
    return GetState().m_isOpens.at(_slot - 1);
}

void SkillSlot::SetOpen(int _slot, bool _isOpen)
{
    // Slots count from 1 and the flags from 0; at() throws for a slot outside the array.
    GetState().m_isOpens.at(_slot - 1) = _isOpen;
    Mission::AddProgress(eMissionType::skill_slot_open_cnt, 1);
    SlotOpened().Raise(_slot);
}

int SkillSlot::GetOpenLv(int _slot)
{
    return GetContents(_slot).open_lv;
}

int SkillSlot::GetOpenPrice(int _slot)
{
    return GetContents(_slot).instance_open_opal;
}

void SkillSlot::CheckOpen(int _lv)
{
    bool hasOpened = false;
    for (int slot = 1; slot <= MAX_SLOT_CNT; ++slot) {
        // Skipping open slots also keeps SetOpen from adding mission progress for them again at
        // every level.
        if (IsOpen(slot) || GetOpenLv(slot) > _lv)
            continue;
        SetOpen(slot, true);
        hasOpened = true;
    }
    // Saved once after the loop, and not at all if no slot opened.
    if (hasOpened)
        Save(true);
}

int SkillSlot::GetSkill(eEquipType _weaponType, int _tray, int _slot)
{
    return IsOpen(_slot) ? Get(_weaponType, _tray, _slot).skill_id : 0;
}

void SkillSlot::SetSkill(eEquipType _weaponType, int _tray, int _slot, int _skillId)
{
    if (IsOpen(_slot))
        Set(_weaponType, _tray, _slot, {GetID(_weaponType, _tray, _slot), _skillId});
}

bool SkillSlot::IsPassiveMounted(int _skillId, eEquipType _weaponType, int _tray)
{
    // Expects a real skill id: 0 would match any closed or empty slot.
    for (int slot = 1; slot <= MAX_SLOT_CNT; ++slot)
        if (GetSkill(_weaponType, _tray, slot) == _skillId)
            return true;
    return false;
}

} // namespace Kel
