#pragma once

#include "engine/records/Json.h"
#include "game/data/Kinds.h"
#include "services/platform/RecordSink.h"

namespace Kel {

/// The local files that stand in for the attribution, analytics and log-collector services.
class Telemetry {
public:
    enum class eSink { attribution, analytics, collector };

    /// Writes {"time", "kind", "fields"}, stamped with the server's time; a record made before that is known is held
    /// until it is.
    static void Write(eSink _sink, std::string_view _kind, Json _fields);
    /// Writes the records held so far: with the server's time once it is known, and with the device's at the quit of
    /// a run that never read it.
    static void WriteHeld();
    static RecordSink& GetSink(eSink _sink);

    /// The passive skills that the weapon in use takes into that kind of battle.
    static std::vector<int> GetMountedPassives(eBattleType _battleType);
};

} // namespace Kel
