/*
 * Lists what a row still owes; whether the row is reached or its lane is open is for the caller to
 * check.
 */
#include "game/missions/passes/PassRow.h"

namespace Kel {

std::vector<ItemData> PassRow::GetUnpaid(bool _withPass) const
{
    std::vector<ItemData> items;
    if (!isFreeRewarded)
        items.push_back(freeReward);
    if (_withPass && !isPassRewarded)
        items.insert(items.end(), passRewards.begin(), passRewards.end());
    return items;
}

} // namespace Kel
