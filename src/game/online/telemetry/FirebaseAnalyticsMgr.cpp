/*
 * Writes a session_start record with the game's version on the first Init; later calls do nothing.
 */
#include "game/online/telemetry/FirebaseAnalyticsMgr.h"

#include "game/core/Settings.h"
#include "game/online/telemetry/Telemetry.h"

namespace Kel {

void FirebaseAnalyticsMgr::Init()
{
    if (!std::exchange(m_isInitialized, true))
        Telemetry::Write(Telemetry::eSink::analytics, "session_start", Json().Set("version", Settings::VERSION));
}

} // namespace Kel
