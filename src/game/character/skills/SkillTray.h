#pragma once

#include "engine/core/Event.h"
#include "game/data/Kinds.h"
#include "game/data/Saved.h"

#include <map>

namespace Kel {

/// Which tray of passive skills each weapon takes into each kind of battle. The six daily dungeons may have a choice of
/// their own; every other battle shares that of the stage.
class SkillTray : public Saved<SkillTray> {
public:
    static constexpr std::string_view DB_TABLE_NAME = "SkillTray";

    struct Data {
        /// An eBattleType.
        int contents = 0;
        /// By weapon type - 1; 0 where no tray was chosen.
        std::vector<int> used_trays;
        KEL_FIELDS(contents, used_trays)
    };
    struct State {
        std::map<int, Data> m_Datas;
        Event<> m_Changed;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(std::vector<Data> _records);

    static Event<>& Changed();

    static Data Get(eBattleType _battleType);
    static void Set(eBattleType _battleType, Data _data);

    /// Tray 0 takes the choice back. The caller saves.
    static void SetUsedTray(eBattleType _battleType, eEquipType _weaponType, int _tray);
    /// Where no tray was chosen: 0, or with _check the stage's tray, or else the first.
    static int GetUsedTray(eBattleType _battleType, eEquipType _weaponType, bool _check);
};

} // namespace Kel
