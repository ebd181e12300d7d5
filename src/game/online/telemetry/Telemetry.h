#pragma once

#include "engine/records/Json.h"
#include "game/data/Kinds.h"
#include "services/platform/RecordSink.h"

namespace Kel {

/// The local files that stand in for the attribution, analytics and log-collector services.
class Telemetry {
public:
    enum class eSink { attribution, analytics, collector };

    /// Writes {"time", "kind", "fields"}.
    static void Write(eSink _sink, std::string_view _kind, Json _fields);
    static RecordSink& GetSink(eSink _sink);

    /// The passive skills that the weapon in use takes into that kind of battle.
    static std::vector<int> GetMountedPassives(eBattleType _battleType);
};

} // namespace Kel
