#pragma once

#include "game/data/ItemData.h"
#include <vector>

namespace Kel {

/// Pays for time away at the rates of the best stage, and starts the count of offline seconds afresh.
/// Returns what went into the wallet: gold, experience, growth stones and weapon souls.
std::vector<ItemData> PayOfflineReward(int64_t _minute);

} // namespace Kel
