/*
 * Keeps the chosen passive tray of each weapon in a map by battle type. Reads and writes both pass
 * through KeyOf, which files many battle types under the stage, so a change made in one of them
 * shows in the others. SetUsedTray copies an entry, changes it, stores it and then raises Changed.
 */
#include "game/character/skills/SkillTray.h"

#include "game/character/skills/SkillSlot.h"
#include "game/core/Util.h"

namespace Kel {

KEL_SAVED(SkillTray)

namespace {

constexpr size_t WEAPON_ENTRY_CNT = ToInt(eEquipType::max);

bool BorrowsFromStage(eBattleType _type)
{
    return (_type >= eBattleType::promotion && _type <= eBattleType::crew) ||
           (_type >= eBattleType::hero_attack && _type <= eBattleType::intro);
}

int KeyOf(eBattleType _type)
{
    return ToInt(_type == eBattleType::stage_boss || BorrowsFromStage(_type) ? eBattleType::stage : _type);
}

} // namespace

std::vector<SkillTray::Data> SkillTray::ToRecord()
{
    return ValuesOf(GetState().m_Datas);
}

void SkillTray::FromRecord(std::vector<Data> _records)
{
    auto& datas = GetState().m_Datas;
    datas.clear();
    for (Data& record : _records) {
        // A saved tray outside 0 to MAX_TRAY_CNT falls back to 0, which reads as not chosen.
        for (int& tray : record.used_trays)
            if (tray < 0 || tray > SkillSlot::MAX_TRAY_CNT)
                tray = 0;
        datas[record.contents] = {record.contents, Util::ArrayCopy(record.used_trays, WEAPON_ENTRY_CNT)};
    }
}

Event<>& SkillTray::Changed()
{
    return GetState().m_Changed;
}

SkillTray::Data SkillTray::Get(eBattleType _battleType)
{
    const int key = KeyOf(_battleType);
    const auto& datas = GetState().m_Datas;
    return datas.contains(key) ? datas.at(key) : Data{key, std::vector<int>(WEAPON_ENTRY_CNT)};
}

void SkillTray::Set(eBattleType _battleType, Data _data)
{
    // ToRecord saves the values without their keys and FromRecord files them by contents, so
    // contents must equal this key.
    GetState().m_Datas[KeyOf(_battleType)] = std::move(_data);
}

void SkillTray::SetUsedTray(eBattleType _battleType, eEquipType _weaponType, int _tray)
{
    Data data = Get(_battleType);
    data.used_trays.at(ToInt(_weaponType) - 1) = _tray;
    Set(_battleType, data);
    Changed().Raise();
}

int SkillTray::GetUsedTray(eBattleType _battleType, eEquipType _weaponType, bool _check)
{
    const auto chosenFor = [&](eBattleType _type) { return Get(_type).used_trays.at(ToInt(_weaponType) - 1); };
    const int tray = chosenFor(_battleType);
    if (tray >= 1 || !(_check || BorrowsFromStage(_battleType)))
        return tray;
    // A stage without a choice holds 0, which the maximum turns into tray 1.
    return std::max(chosenFor(eBattleType::stage), 1);
}

} // namespace Kel
