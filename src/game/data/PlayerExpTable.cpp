/*
 * Sums stat points by looking up the row of each level from 1 upward; a level below 1 gives 0.
 */
#include "game/data/PlayerExpTable.h"

namespace Kel {

KEL_TABLE(PlayerExpTable)

const PlayerExpTable::Book& PlayerExpTable::GetBook(int _lv)
{
    return GetNearestBook(_lv);
}

int64_t PlayerExpTable::GetTotalStatPoint(int _lv)
{
    int64_t total = 0;
    for (int lv = 1; lv <= _lv; ++lv)
        total += GetBook(lv).add_stat_point;
    return total;
}

} // namespace Kel
