#pragma once

#include "game/core/DateTime.h"

namespace Kel {

/// The server's time, which every limit and timer of the rules follows. It runs on from the last reading, so setting
/// the device's clock changes nothing. Before the first reading it is the device's.
class ServerClock {
public:
    static void Synchronize(DateTime _reading);

    static DateTime UtcTime();
    /// A game day begins at 00:00 UTC.
    static DateTime Today() { return UtcTime().Date(); }
    /// Whole seconds.
    static int64_t GetSecondsSince(int64_t _ticks) { return (UtcTime().Ticks - _ticks) / DateTime::TICKS_PER_SECOND; }
};

} // namespace Kel
