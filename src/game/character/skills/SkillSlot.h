#pragma once

#include "engine/core/Event.h"
#include "game/data/Kinds.h"
#include "game/data/Saved.h"

#include <map>

namespace Kel {

/// What sits in the passive slots of each tray of each weapon. A slot opens for all weapons and trays at once. Trays
/// and slots count from 1, and nothing saves but CheckOpen.
class SkillSlot : public Saved<SkillSlot> {
public:
    static constexpr std::string_view DB_TABLE_NAME = "SkillSlot";
    static constexpr int MAX_TRAY_CNT = 3;
    static constexpr int MAX_SLOT_CNT = 5;

    struct Data {
        int id = 0;
        /// 0 when empty.
        int skill_id = 0;
        KEL_FIELDS(id, skill_id)
    };
    struct SaveData {
        std::vector<bool> is_opens;
        std::vector<Data> datas;
        KEL_FIELDS(is_opens, datas)
    };
    struct State {
        std::vector<bool> m_isOpens = std::vector<bool>(MAX_SLOT_CNT);
        std::map<int, Data> m_Datas;
        Event<int> m_SlotOpened;
    };
    static SaveData ToRecord();
    static void FromRecord(const SaveData& _record);

    /// Tells the slot.
    static Event<int>& SlotOpened();

    static int GetID(eEquipType _weaponType, int _tray, int _slot)
    {
        return ToInt(_weaponType) * 1000 + _tray * 100 + _slot;
    }
    static Data Get(eEquipType _weaponType, int _tray, int _slot);
    static void Set(eEquipType _weaponType, int _tray, int _slot, Data _data);

    static bool IsOpen(int _slot);
    static void SetOpen(int _slot, bool _isOpen);
    /// The player's level that opens the slot, and the ruby that opens it sooner.
    static int GetOpenLv(int _slot);
    static int GetOpenPrice(int _slot);
    /// Opens the slots that the player's level has reached.
    static void CheckOpen(int _lv);

    /// 0 for a slot that is closed or empty.
    static int GetSkill(eEquipType _weaponType, int _tray, int _slot);
    /// Leaves a closed slot alone.
    static void SetSkill(eEquipType _weaponType, int _tray, int _slot, int _skillId);
    static bool IsPassiveMounted(int _skillId, eEquipType _weaponType, int _tray);
};

} // namespace Kel
