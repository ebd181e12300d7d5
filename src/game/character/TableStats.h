#pragma once

#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/RecordMap.h"
#include "game/data/StatSums.h"

namespace Kel {

// Stats as the character's tables state them.

/// A cell as a stat; none for anything that is not the name of one.
eStatType ParseStatType(std::string_view _name);
/// For the packer: the cell is empty or names a stat.
void ExpectStatType(std::string_view _name);
/// The value of a stat that rises by the same number with every level.
BigInteger GetLinearStat(int64_t _lv, float _perLevel);
/// The stat's description with the number in green, or "None".
std::string DescribeStat(eStatType _statType, float _value);

/// What the open rows of a collection give merely by being owned.
template <class T>
StatTally SumOwnStatsOfOpen(const RecordMap<typename T::Data>& _datas)
{
    StatTally sums;
    for (const auto& [id, data] : _datas)
        if (data.is_open)
            sums.Add(T::GetBook(id).ownStatType, T::GetBook(id).intOwnStatVal);
    return sums;
}

} // namespace Kel
