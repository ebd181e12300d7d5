#include "game/online/telemetry/Telemetry.h"

#include "engine/core/FirstUse.h"
#include "engine/device/DeviceStore.h"
#include "game/character/skills/SkillSlot.h"
#include "game/character/skills/SkillTray.h"
#include "game/data/User.h"
#include "game/online/ServerClock.h"

namespace Kel {

namespace {

RecordSink OpenSink(const char* _name)
{
    const std::string& folder = DeviceStore::Folder();
    return RecordSink(folder.empty() ? "" : folder + "/" + _name);
}

struct State {
    std::array<RecordSink, 3> m_sinks{OpenSink("attribution.log"), OpenSink("analytics.log"),
                                      OpenSink("collector.log")};
};
Lazy<State> state;

} // namespace

void Telemetry::Write(eSink _sink, std::string_view _kind, Json _fields)
{
    Json record;
    // Stamped with the clock that the game runs on, so that records line up with the server's.
    record.Set("time", ServerClock::UtcTime().ToIso()).Set("kind", _kind).Set("fields", std::move(_fields));
    GetSink(_sink).Write(record.ToString());
}

RecordSink& Telemetry::GetSink(eSink _sink)
{
    return state.Get().m_sinks.at(static_cast<size_t>(_sink));
}

std::vector<int> Telemetry::GetMountedPassives(eBattleType _battleType)
{
    const eEquipType weapon = User::GetWeaponType(true);
    const int tray = SkillTray::GetUsedTray(_battleType, weapon, true);
    std::vector<int> ids;
    for (int slot = 1; slot <= SkillSlot::MAX_SLOT_CNT; ++slot)
        if (const int id = SkillSlot::GetSkill(weapon, tray, slot); id > 0)
            ids.push_back(id);
    return ids;
}

} // namespace Kel
