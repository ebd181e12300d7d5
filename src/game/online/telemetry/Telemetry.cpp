#include "game/online/telemetry/Telemetry.h"

#include "engine/core/FirstUse.h"
#include "engine/device/DeviceStore.h"
#include "engine/time/Clock.h"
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

/// A record made before the server's time was known, with the moment of the real clock at which it was made.
struct Held {
    Telemetry::eSink sink;
    std::string kind;
    Json fields;
    double madeAt = 0;
};

struct State {
    std::array<RecordSink, 3> m_sinks{OpenSink("attribution.log"), OpenSink("analytics.log"),
                                      OpenSink("collector.log")};
    std::vector<Held> m_held;
};
Lazy<State> state;

void Stamp(Telemetry::eSink _sink, std::string_view _kind, Json _fields, DateTime _time)
{
    Json record;
    record.Set("time", _time.ToIso()).Set("kind", _kind).Set("fields", std::move(_fields));
    Telemetry::GetSink(_sink).Write(record.ToString());
}

} // namespace

void Telemetry::Write(eSink _sink, std::string_view _kind, Json _fields)
{
    // Stamped with the server's clock, so that records line up with the server's: those of the launch, made before
    // its first reading, wait for it.
    if (!ServerClock::IsRead()) {
        state.Get().m_held.push_back({_sink, std::string(_kind), std::move(_fields), Clock::RealTime()});
        return;
    }
    WriteHeld();
    Stamp(_sink, _kind, std::move(_fields), ServerClock::UtcTime());
}

void Telemetry::WriteHeld()
{
    for (Held& held : std::exchange(state.Get().m_held, {}))
        Stamp(held.sink, held.kind, std::move(held.fields), ServerClock::UtcTimeAt(held.madeAt));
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
