#pragma once

#include "game/data/ItemData.h"
#include <vector>

namespace Kel {

/// A row of either pass as it stands now.
struct PassRow {
    /// The level or the points at which the row is reached.
    int threshold = 0;
    ItemData freeReward;
    std::vector<ItemData> passRewards;
    bool isCleared = false;
    bool isFreeRewarded = false;
    bool isPassRewarded = false;
    /// The row's paid lane has been bought.
    bool isOpenPass = false;

    bool IsReadyToReward() const { return isCleared && (!isFreeRewarded || (isOpenPass && !isPassRewarded)); }
    /// The rewards that have not been paid, the free one first.
    std::vector<ItemData> GetUnpaid(bool _withPass) const;
};

} // namespace Kel
