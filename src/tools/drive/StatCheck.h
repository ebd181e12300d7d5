#pragma once

#include "game/data/Kinds.h"

#include <map>
#include <string>

namespace Kel {

/// What the last check told of each total, so that a fault is told once and not at every step until it is mended.
using ToldTotals = std::map<eStatType, std::string>;

/// Logs an error for each cached stat total that a fresh sum no longer gives, and leaves it as it is. The driver runs
/// it after every step.
void CheckStatTotals(ToldTotals& _told);

} // namespace Kel
